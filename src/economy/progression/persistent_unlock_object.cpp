/*
 * Shows a target after a short delay, once its stored key holds 1 or the first gate is marked as
 * purchased. Awake and Start both run that check; it and Unlock lead through Invoke to Activate,
 * and from there to SetShown, which stores the new state. Lock goes to SetShown directly, without
 * the delay.
 */
#include "economy/progression/persistent_unlock_object.h"

#include "economy/shop/item_store.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

namespace {

// Picks the store's flag that IsPurchased reads and ResetState deletes, so both must use the same
// price.
constexpr int FirstGatePrice = 200;

}  // namespace

void PersistentUnlockObject::Describe(Schema<PersistentUnlockObject>& schema)
{
    using Self = PersistentUnlockObject;
    schema.Field("target", &Self::target);
    schema.Field("keyOverride", &Self::keyOverride);
    schema.Field("activationDelay", &Self::activationDelay);
    schema.Action("CheckAndActivate", &Self::CheckAndActivate);
    schema.Action("Unlock", &Self::Unlock);
    schema.Action("Lock", &Self::Lock);
    schema.Action("Toggle", &Self::Toggle);
    schema.Action("ResetState", &Self::ResetState);
}

bool PersistentUnlockObject::IsPurchased()
{
    return PlayerPrefs::GetString(ItemStore::UnlockFlagKey(FirstGatePrice)) == ItemStore::PurchasedMarker;
}

void PersistentUnlockObject::CheckAndActivate()
{
    if (!HasTargetOrWarn())
        return;
    const bool stored = PlayerPrefs::GetInt(GetKey()) == 1;
    Log::Info("{}: purchased {}, unlocked {}", target->Name(), IsPurchased(), stored);
    // Either is enough: with the gate purchased, the target is shown even if Lock has stored 0.
    if (IsPurchased() || stored)
        Invoke(&PersistentUnlockObject::Activate, activationDelay);
    else
        Log::Info("{} stays hidden", target->Name());
}

void PersistentUnlockObject::Unlock()
{
    if (!HasTargetOrWarn())
        return;
    Invoke(&PersistentUnlockObject::Activate, activationDelay);
    Log::Info("{} is unlocked", target->Name());
}

void PersistentUnlockObject::Lock()
{
    if (target)
        SetShown(false);
}

void PersistentUnlockObject::Toggle()
{
    // Without a target IsActive is false and the second test fails too, so nothing happens.
    if (IsActive())
        Lock();
    else if (target)
        Unlock();
}

void PersistentUnlockObject::ResetState()
{
    PlayerPrefs::DeleteKey(GetKey());
    PlayerPrefs::DeleteKey(ItemStore::UnlockFlagKey(FirstGatePrice));
    PlayerPrefs::DeleteKey(KeyWith("active"));  // The key's older form.
    PlayerPrefs::Save();
    Log::Info("{} was reset", DebugName());
}

void PersistentUnlockObject::Awake()
{
    if (ClaimInstanceOrDestroy())
        CheckAndActivate();
    else
        Log::Warning("{} is a second unlock object, and is removed", DebugName());
}

void PersistentUnlockObject::Start()
{
    // An object that lost the claim in Awake must not check again here.
    if (Instance() == this)
        CheckAndActivate();
}

std::string PersistentUnlockObject::KeyWith(std::string_view suffix) const
{
    // An override of "bridge" gives "unlocks.bridge.shown". Without an override, renaming the
    // target changes the key, and the stored unlock is no longer found.
    const std::string name = !keyOverride.empty() ? keyOverride : target ? target->Name() : "none";
    return Format("unlocks.{}.{}", name, suffix);
}

bool PersistentUnlockObject::HasTargetOrWarn() const
{
    if (!target)
        Log::Warning("{} has nothing to show", DebugName());
    return target != nullptr;
}

void PersistentUnlockObject::Activate()
{
    // Awake and Start can each schedule this call; the later one finds the target active and
    // stores nothing.
    if (target && !IsActive())
        SetShown(true);
}

void PersistentUnlockObject::SetShown(bool shown)
{
    target->SetActive(shown);
    PlayerPrefs::SetInt(GetKey(), shown ? 1 : 0);
    PlayerPrefs::Save();
    Log::Info("{} is {}", target->Name(), shown ? "shown" : "hidden");
}

}  // namespace cw
