/*
 * Supplies the carrier's side of a holder: the counts, the prompt, the withdraw key and the
 * single-item moves that HolderInteractable builds on. The item count lives in the carrier, and
 * this class keeps no copy of it. The After methods turn a finished move into events for the scene
 * wiring. Awake looks up the carrier through FindMachine, and until there is one the counts read
 * zero.
 */
#include "interaction/interactables/machines/carrier_load_interactable.h"

#include "core/input/key_bindings.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"
#include "world/machines/carrier_follower.h"

namespace cw {

void CarrierLoadInteractable::Describe(Schema<CarrierLoadInteractable>& schema)
{
    using Self = CarrierLoadInteractable;
    schema.Field("carrier", &Self::carrier);
    schema.Field("depositPrompt", &Self::depositPrompt);
    schema.Field("withdrawHint", &Self::withdrawHint);
    schema.Field("idlePrompt", &Self::idlePrompt);
    schema.Field("fullPrompt", &Self::fullPrompt);
    schema.Field("emptyPrefix", &Self::emptyPrefix);
    schema.Field("allowWithdraw", &Self::allowWithdraw);
    schema.Field("withdrawAction", &Self::withdrawAction);
    schema.Field("onDeposited", &Self::onDeposited);
    schema.Field("onWithdrawn", &Self::onWithdrawn);
    schema.Field("onBecameFull", &Self::onBecameFull);
    schema.Field("onBecameEmpty", &Self::onBecameEmpty);
    schema.Action("TryDeposit", &Self::TryDeposit);
    schema.Action("TryWithdraw", &Self::TryWithdraw);
}

int CarrierLoadInteractable::Count() const
{
    return carrier ? carrier->Count() : 0;
}

int CarrierLoadInteractable::Capacity() const
{
    return carrier ? carrier->Capacity() : 0;
}

void CarrierLoadInteractable::Awake()
{
    Interactable::Awake();
    FindMachine(carrier);
}

std::string CarrierLoadInteractable::HolderPrompt() const
{
    const KeyCode withdrawKey = KeyBindings::Instance()->GetKeyCode(withdrawAction);
    // With the withdraw action on R, "Take one off {key}" becomes "Take one off (R)". Round
    // brackets keep this second key apart from a square-bracketed label, which Strip would take
    // off.
    const std::string withdraw = KeyLabel::Fill(withdrawHint, Format("({})", KeyLabel::Short(withdrawKey)));
    // Full is tested before carrying, so full hands at a full carrier see fullPrompt and not an
    // offer to load. The withdraw hint is left out for them, as they have no room for another
    // item.
    if (IsFull())
        return WithCount(allowWithdraw && !IsCarrying() ? Join(withdraw, fullPrompt) : fullPrompt);
    if (IsCarrying())
        return WithCount(depositPrompt);
    if (IsEmpty())
        return Join(emptyPrefix, idlePrompt);
    return WithCount(allowWithdraw ? Join(withdraw, idlePrompt) : idlePrompt);
}

bool CarrierLoadInteractable::WantsWithdrawal() const
{
    // With withdrawing switched off the key is not even read.
    return allowWithdraw && KeyBindings::Instance()->GetKeyDown(withdrawAction);
}

void CarrierLoadInteractable::AddOne()
{
    // Uses the carrier unchecked, so call this only while HasHolder is true. RemoveOne has the
    // same precondition.
    carrier->AddItem();
}

void CarrierLoadInteractable::RemoveOne()
{
    carrier->RemoveItem();
}

void CarrierLoadInteractable::AfterDeposit()
{
    onDeposited.Invoke();
    // Asked after the onDeposited listeners have run, so what they do to the carrier counts in
    // whether onBecameFull follows. AfterWithdrawal keeps the same order for onBecameEmpty.
    if (IsFull())
        onBecameFull.Invoke();
}

void CarrierLoadInteractable::AfterWithdrawal()
{
    onWithdrawn.Invoke();
    if (IsEmpty())
        onBecameEmpty.Invoke();
}

}  // namespace cw
