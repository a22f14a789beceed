/*
 * Connects the carry-and-hold behaviour of its base class to a SlotIncomeGenerator. AddOne and
 * RemoveOne hand changes to the generator, and the two After methods turn the resulting count into
 * events. The prompts read the same count, so the generator stays the only place where it is kept.
 */
#include "economy/income/slot_generator_interactable.h"

#include "core/input/key_bindings.h"
#include "economy/income/slot_income_generator.h"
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

int SlotGeneratorInteractable::Count() const
{
    // Zero without a generator, so that the prompts can ask before one is set.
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

void SlotGeneratorInteractable::Awake()
{
    FindMachine(generator);
}

std::string SlotGeneratorInteractable::HolderPrompt() const
{
    // With two critters this gives 2/3 running, followed by +2 every 10 s. The 10 is plain text
    // here and has to be kept equal to the generator's PayInterval by hand.
    const std::string running = Format("{}/{} running", Count(), Capacity());
    const bool earns = showIncome && !IsEmpty();
    return Format("{}\n{}", earns ? Join(running, Format("+{} every 10 s", Income())) : running, ActionPrompt());
}

bool SlotGeneratorInteractable::WantsWithdrawal() const
{
    return allowWithdraw && KeyBindings::Instance()->GetKeyDown(withdrawAction);
}

// Needs a generator, as RemoveOne does; HasHolder tells the base class whether there is one.
void SlotGeneratorInteractable::AddOne()
{
    generator->AddSlot();
}

void SlotGeneratorInteractable::RemoveOne()
{
    generator->RemoveSlot();
}

void SlotGeneratorInteractable::AfterDeposit()
{
    onDeposited.Invoke();
    // Expects a count that already includes the new critter, so 1 means that the wheel was empty
    // before.
    if (Count() == 1)
        onFirstSlot.Invoke();
    if (IsFull())
        onFull.Invoke();
}

void SlotGeneratorInteractable::AfterWithdrawal()
{
    onWithdrawn.Invoke();
    // Emptying the wheel raises three events in a fixed order: onWithdrawn, onEmpty,
    // onLastRemoved.
    if (IsEmpty()) {
        onEmpty.Invoke();
        onLastRemoved.Invoke();
    }
}

std::string SlotGeneratorInteractable::ActionPrompt() const
{
    const auto withdraw = [this] {
        return KeyLabel::Hint(withdrawPrompt, KeyBindings::Instance()->GetKeyCode(withdrawAction));
    };
    // The order of the cases matters. Full is tested before carrying, so a player who brings a
    // fourth critter is told to make room and not offered a deposit. Empty is tested before the
    // last case, so taking one out is not offered when there is none.
    if (IsFull())
        return allowWithdraw && !IsCarrying() ? Join(withdraw(), fullPrompt) : fullPrompt;
    if (IsCarrying())
        return KeyLabel::AppendAction(depositPrompt, actionName);
    if (IsEmpty())
        return Join(emptyPrompt, statusPrompt);
    return allowWithdraw ? Join(withdraw(), statusPrompt) : statusPrompt;
}

}  // namespace cw
