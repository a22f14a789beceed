/*
 * Counts the seconds spent in the current phase and switches between day and night when its length
 * is used up. Update drives the timer, the warning and the switch, while SetDay and SetNight can
 * also be called directly; both go through EnterPhase and then save. After a restore,
 * OnStateRestored applies the loaded phase again and brings the warning into line with it. Phase,
 * timer, warned and isDisabled together decide what is shown.
 */
#include "world/daynight/day_night_cycle.h"

#include "core/save/save_attributes.h"
#include "core/save/save_system.h"
#include "economy/progression/progression_registry.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/input/input.h"
#include "platform/rendering/environment.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/night_warning.h"

namespace cw {
namespace {

constexpr const char* DisabledKey = "dayNight.disabled";
constexpr const char* PhaseMarkerKey = "dayNight.phase";
constexpr float TypingTimeout = 5;

}  // namespace

EnumDescription DescribeEnum(DayNightPhase)
{
    return {"DayNightPhase", {{DayNightPhase::Day, "Day"}, {DayNightPhase::Night, "Night"}}};
}

void DayNightCycle::Describe(Schema<DayNightCycle>& schema)
{
    schema.Field("sunObject", &DayNightCycle::sunObject);
    schema.Field("warningPrefab", &DayNightCycle::warningPrefab);
    schema.Field("dayLength", &DayNightCycle::dayLength);
    schema.Field("warningLead", &DayNightCycle::warningLead);
    schema.Field("nightLength", &DayNightCycle::nightLength);
    schema.Field("requiredStep", &DayNightCycle::requiredStep);
    schema.Field("typedWord", &DayNightCycle::typedWord);
    schema.Field("Phase", &DayNightCycle::Phase, SaveFieldAttribute{});
    schema.Field("timer", &DayNightCycle::timer, SaveFieldAttribute{}, SaveCallbackAttribute{"OnStateRestored"});
    schema.Action("SetDay", &DayNightCycle::SetDay);
    schema.Action("SetNight", &DayNightCycle::SetNight);
    schema.Action("DisableCycle", &DayNightCycle::DisableCycle);
    schema.Action("EnableCycle", &DayNightCycle::EnableCycle);
    schema.Action("ApplyAmbient", &DayNightCycle::ApplyAmbient);
    schema.Action("ApplyViewForPhase", &DayNightCycle::ApplyViewForPhase);
    schema.Action("StopAllCreatures", &DayNightCycle::StopAllCreatures);
    schema.Action("ShowWarning", &DayNightCycle::ShowWarning);
    schema.Action("OnStateRestored", &DayNightCycle::OnStateRestored);
}

void DayNightCycle::SetDay()
{
    EnterPhase(DayNightPhase::Day);
    StopAllCreatures();
    // Saving comes last, so that what is stored is the new phase with its timer at 0.
    SavePhase();
}

void DayNightCycle::SetNight()
{
    // Cleared here so that the day after this night can warn again.
    warned = false;
    EnterPhase(DayNightPhase::Night);
    SavePhase();
}

void DayNightCycle::ApplyAmbient()
{
    // A Phase outside the two named values leaves light and sun as they are.
    if (!IsDay() && !IsNight())
        return;
    Atmosphere& atmosphere = Environment::Current();
    atmosphere.ambientSky = atmosphere.ambientEquator = atmosphere.ambientGround =
        IsDay() ? Color::White : Color::Black;
    SetActive(sunObject, IsDay());
}

void DayNightCycle::ApplyViewForPhase()
{
    const auto player = PlayerInteractionController::Instance();
    if (!player)
        Log::Warning("{} finds no player whose view it could change", DebugName());
    // No view shows before the stored one is back, nor during a placement. Showing one then would lose a carried
    // critter, or put a tool into the hands that the placing click sets off.
    else if (player->IsCarrying() || player->GetCurrentViewMode() == InteractionViewMode::None)
        Log::Info("The player's view stays as it is");
    else if (IsNight())
        player->ShowDefaultView();
    else
        player->ShowHomeView();
}

void DayNightCycle::StopAllCreatures()
{
    const auto registry = WorldRegistry::Instance();
    if (!registry) {
        Log::Warning("{} finds no critters to send running", DebugName());
        return;
    }
    for (const Ref<WanderingCreature>& creature : registry->Creatures)
        if (creature)
            creature->StopFeedingAndRun();
    Log::Info("Sent {} critters running", registry->Creatures.size());
}

void DayNightCycle::ShowWarning()
{
    // It stays until nightfall, so that a player busy in a panel when it comes still finds it afterwards.
    RemoveWarning();
    if (warningPrefab)
        warning = Instantiate(warningPrefab, transform);
    // Set even when there is no prefab, otherwise Update would come back here every frame until
    // nightfall.
    warned = true;
    Log::Info("Night is coming");
}

void DayNightCycle::RemoveWarning()
{
    if (warning)
        Destroy(warning);
    warning = nullptr;
}

void DayNightCycle::Awake()
{
    if (!ClaimInstanceOrDestroy())
        Log::Warning("{} is a second day and night cycle, and is removed", DebugName());
}

void DayNightCycle::Start()
{
    ApplyAmbient();
    ApplyViewForPhase();
    LoadDisabled();
}

void DayNightCycle::Update()
{
    // Comes before the return below, so the typed word also works while the cycle is off or the
    // player hasn't reached requiredStep.
    CheckTypedWord();
    const auto hints = ProgressionRegistry::Instance();
    // Switching nights off stops the day, but a night that has begun still runs out: left to stand, it would be
    // endless, and the critters would eat the yard.
    if ((isDisabled && IsDay()) || !hints || hints->CurrentIndex() < requiredStep)
        return;

    // Reached only while the cycle runs, so the timer stands still otherwise and later goes on
    // from the same value.
    timer += Time::DeltaTime();
    // With the default lengths the warning comes at 1020 - 60 = 960 s, night falls at 1020 s, and
    // day returns after another 180 s.
    if (IsDay() && !warned && timer >= dayLength - warningLead)
        ShowWarning();
    if (IsDay() && timer >= dayLength)
        SetNight();
    else if (!IsDay() && timer >= nightLength)
        SetDay();
}

void DayNightCycle::OnStateRestored()
{
    Log::Info("Restored {} at {} s", IsNight() ? "night" : "day", timer);
    // Worked out from the timer, as the flag isn't among the saved fields: a day restored at 1000
    // s counts as warned, one at 900 s does not.
    warned = IsDay() && timer >= dayLength - warningLead;
    // Has to precede FollowWarning, which reads the isDisabled that Start loads.
    Start();
    FollowWarning();
}

void DayNightCycle::FollowWarning()
{
    // The countdown promises a nightfall, which a cycle switched off never brings. A day that resumes after its warning
    // must not announce "a minute" that has partly gone by, but it still counts down.
    const bool due = !isDisabled && warned && IsDay() && timer >= dayLength - warningLead && timer < dayLength;
    if (!due)
        return RemoveWarning();
    if (warning)
        return;
    ShowWarning();
    if (const auto shown = warning ? warning->GetComponent<NightWarning>() : nullptr)
        shown->SkipBanner();
}

void DayNightCycle::EnterPhase(DayNightPhase phase)
{
    RemoveWarning();
    // Phase must change before the two Apply calls, because both read it to choose light and view.
    Phase = phase;
    // Time beyond the phase's length is dropped, so each phase starts from 0.
    timer = 0;
    ApplyAmbient();
    ApplyViewForPhase();
}

void DayNightCycle::SavePhase() const
{
    const char* name = IsNight() ? "night" : "day";
    PlayerPrefs::SetString(PhaseMarkerKey, name);
    PlayerPrefs::Save();
    SaveSystem::SaveAll();
    Log::Info("It is {}", name);
}

void DayNightCycle::LoadDisabled()
{
    isDisabled = PlayerPrefs::GetInt(DisabledKey) == 1;
    if (isDisabled)
        Log::Info("Day and night are switched off");
}

void DayNightCycle::StoreDisabled(bool disabled)
{
    // Set before FollowWarning reads it. Switching off at 1000 s takes the warning away, and
    // switching on again brings it back without its banner.
    isDisabled = disabled;
    PlayerPrefs::SetInt(DisabledKey, disabled ? 1 : 0);
    PlayerPrefs::Save();
    Log::Info("Day and night were switched {}", disabled ? "off" : "on");
    FollowWarning();
}

void DayNightCycle::CheckTypedWord()
{
    // An empty word would be found in any text, and every update would start the day afresh.
    if (typedWord.empty())
        return;
    // After more than five seconds without a key the word has to be typed from its beginning.
    if (Time::Now() - lastTypeTime > TypingTimeout)
        typedText.clear();
    if (Input::AnyKeyDown() && !Input::InputString().empty()) {
        // The unsigned type matters: std::tolower is undefined for negative values other than EOF,
        // which a plain char can hold for bytes outside ASCII.
        for (const unsigned char character : Input::InputString())
            typedText += static_cast<char>(std::tolower(character));
        lastTypeTime = Time::Now();
    }
    if (typedText.find(typedWord) != std::string::npos) {
        Log::Info("\"{}\" was typed, so day breaks at once", typedWord);
        SetDay();
        typedText.clear();
    }
    // Keeps the text short without losing a word half typed: for the 7 letters of "sunrise", a
    // 15th character cuts the text to its last 7.
    if (typedText.size() > 2 * typedWord.size())
        typedText.erase(0, typedText.size() - typedWord.size());
}

}  // namespace cw
