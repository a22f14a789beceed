/*
 * Keeps the on/off state of a usable object in step with three things: its linked object, a
 * repeating tick and a value in PlayerPrefs. Changes go through SetState, which passes them to
 * ApplyState, and that shows or hides the object and starts or stops the tick. Storing is a
 * separate call to SaveState. Start loads the stored value before it applies the state, and
 * OnEnable leaves the tick alone until that has happened once.
 */
#include "interaction/interactables/usable.h"

#include "core/save/saveable_entity.h"
#include "interaction/interactables/key_label.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {
namespace {

constexpr float RepeatInterval = 2;

}  // namespace

void Usable::Describe(Schema<Usable>& schema)
{
    schema.Field("id", &Usable::id);
    schema.Field("prompt", &Usable::prompt);
    schema.Field("actionName", &Usable::actionName);
    schema.Field("stateEnabled", &Usable::stateEnabled);
    schema.Field("isOn", &Usable::isOn);
    schema.Field("linkedObject", &Usable::linkedObject);
    schema.Action("SetPrompt", &Usable::SetPrompt);
    schema.Action("EnsureId", &Usable::EnsureId);
    schema.Action("SetState", &Usable::SetState);
    schema.Action("ApplyState", &Usable::ApplyState);
    schema.Action("SaveState", &Usable::SaveState);
    schema.Action("LoadState", &Usable::LoadState);
    schema.Action("LoadStateOrDefault", &Usable::LoadStateOrDefault);
}

std::string Usable::KeyCodeToDisplayName(KeyCode key)
{
    return KeyLabel::Short(key);
}

void Usable::EnsureId()
{
    if (id.empty())
        id = Random::NewGuid();
}

void Usable::SetState(bool on)
{
    if (!stateEnabled) {
        Log::Warning("{} cannot be switched: its state is disabled", DebugName());
        return;
    }
    // A refused switch returns before this, so loading a stored value changes nothing either while
    // stateEnabled is false.
    isOn = on;
    ApplyState();
}

void Usable::ApplyState()
{
    stateApplied = true;
    if (linkedObject)
        linkedObject->SetActive(isOn);
    SyncRepeatRoutine();
}

void Usable::SaveState()
{
    PlayerPrefs::SetInt(GetSaveKey(), isOn ? 1 : 0);
    PlayerPrefs::Save();
}

void Usable::LoadState()
{
    if (PlayerPrefs::HasKey(GetSaveKey()))
        SetState(PlayerPrefs::GetInt(GetSaveKey()) == 1);
}

void Usable::LoadStateOrDefault()
{
    if (PlayerPrefs::HasKey(GetSaveKey()))
        LoadState();
    else if (isOn)
        SetState(true);
}

std::string Usable::GetSaveKey() const
{
    // With prefix "station", machine id "m1" and own id "lever" the key is "station.m1.lever.on";
    // without a machine it is "station.lever.on". Inactive parents count too, so hiding the
    // machine does not change the key.
    if (const auto machine = GetComponentInParent<SaveableEntity>(Include::Inactive))
        return Format("{}.{}.{}.on", saveKeyPrefix, machine->Id(), id);
    return Format("{}.{}.on", saveKeyPrefix, id);
}

void Usable::Awake()
{
    if (!id.empty())
        return;
    EnsureId();
    Log::Warning("{} has no id; it goes by {} for this run", DebugName(), id);
}

void Usable::OnEnable()
{
    // The first OnEnable comes before Start, when isOn still has its authored value. Starting the
    // tick then could run it for a state that the stored value is about to turn off.
    if (stateApplied)
        SyncRepeatRoutine();
}

void Usable::Start()
{
    if (stateEnabled)
        LoadState();
    // Needed even after LoadState, which applies nothing when no value is stored or the state is
    // disabled. A second pass starts no second routine, because SyncRepeatRoutine checks the
    // handle.
    ApplyState();
}

void Usable::OnDisable()
{
    repeatRoutine.Stop();
}

void Usable::SyncRepeatRoutine()
{
    if (!isOn)
        repeatRoutine.Stop();
    else if (!repeatRoutine && Enabled() && gameObject->ActiveInHierarchy())
        repeatRoutine = StartRoutine(RepeatRoutine());
}

Routine Usable::RepeatRoutine()
{
    while (isOn) {
        // The wait comes first, so switching on gives the first tick after two seconds and not at
        // once.
        co_await WaitForSeconds{RepeatInterval};
        OnRepeatTick();
    }
}

}  // namespace cw
