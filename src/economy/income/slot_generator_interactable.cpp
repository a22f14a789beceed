#include "economy/income/slot_generator_interactable.h"

#include "core/input/key_bindings.h"
#include "economy/income/slot_income_generator.h"
#include "interaction/controller/hands.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"

namespace cw {

void SlotGeneratorInteractable::Describe(Schema<SlotGeneratorInteractable>& schema)
{
    using Self = SlotGeneratorInteractable;
    schema.Field("generator", &Self::generator);
    schema.Field("depositPrompt", &Self::depositPrompt);
    schema.Field("withdrawPrompt", &Self::withdrawPrompt);
    schema.Field("statusPrompt", &Self::statusPrompt);
    schema.Field("fullPrompt", &Self::fullPrompt);
    schema.Field("emptyPrompt", &Self::emptyPrompt);
    schema.Field("allowWithdraw", &Self::allowWithdraw);
    schema.Field("withdrawAction", &Self::withdrawAction);
    schema.Field("showIncome", &Self::showIncome);
    schema.Field("onDeposited", &Self::onDeposited);
    schema.Field("onWithdrawn", &Self::onWithdrawn);
    schema.Field("onFull", &Self::onFull);
    schema.Field("onEmpty", &Self::onEmpty);
    schema.Field("onFirstSlot", &Self::onFirstSlot);
    schema.Field("onLastRemoved", &Self::onLastRemoved);
    schema.Action("TryDeposit", &Self::TryDeposit);
    schema.Action("Withdraw", &Self::Withdraw);
}

int SlotGeneratorInteractable::SlotCount() const
{
    return generator ? generator->Count() : 0;
}

int SlotGeneratorInteractable::MaxSlots()
{
    return SlotIncomeGenerator::MaxSlots;
}

bool SlotGeneratorInteractable::IsActive() const
{
    return generator && generator->Active();
}

int SlotGeneratorInteractable::Income() const
{
    return generator ? generator->Income() : 0;
}

std::string SlotGeneratorInteractable::GetCustomPrompt()
{
    if (!generator)
        return "Out of order";
    const std::string earnings = showIncome && !IsEmpty() ? Format("  ·  +{} every 10 s", Income()) : "";
    // The state goes on a line above, so that the key label ends up beside the action it belongs to.
    return Format("{}/{} running{}\n{}", SlotCount(), MaxSlots(), earnings, ActionPrompt());
}

bool SlotGeneratorInteractable::TryDeposit()
{
    if (!generator || !IsCarrying() || IsFull())
        return false;
    const bool wasEmpty = IsEmpty();
    PutDownIfCarrying();
    generator->AddSlot();
    onDeposited.Invoke();
    if (wasEmpty)
        onFirstSlot.Invoke();
    if (IsFull())
        onFull.Invoke();
    CarryInteractable::Interact();
    return true;
}

bool SlotGeneratorInteractable::Withdraw()
{
    if (IsEmpty() || !Hands::CanTake())
        return false;
    generator->RemoveSlot();
    TakeIntoHands();
    onWithdrawn.Invoke();
    if (IsEmpty()) {
        onEmpty.Invoke();
        onLastRemoved.Invoke();
    }
    return true;
}

void SlotGeneratorInteractable::Awake()
{
    if (!generator)
        generator = GetComponent<SlotIncomeGenerator>();
    if (!generator)
        Log::Error("{} has no generator", DebugName());
}

void SlotGeneratorInteractable::Update()
{
    if (allowWithdraw && IsHovered() && !Hands::ChangedThisFrame() &&
        KeyBindings::Instance()->GetKeyDown(withdrawAction))
        Withdraw();
}

std::string SlotGeneratorInteractable::ActionPrompt() const
{
    const auto withdraw = [this] {
        return KeyLabel::Hint(withdrawPrompt, KeyBindings::Instance()->GetKeyCode(withdrawAction));
    };
    if (IsFull())
        return allowWithdraw && !IsCarrying() ? Format("{}  ·  {}", withdraw(), fullPrompt) : fullPrompt;
    if (IsCarrying())
        return KeyLabel::AppendAction(depositPrompt, actionName);
    if (IsEmpty())
        return Format("{}  ·  {}", emptyPrompt, statusPrompt);
    return allowWithdraw ? Format("{}  ·  {}", withdraw(), statusPrompt) : statusPrompt;
}

}  // namespace cw
