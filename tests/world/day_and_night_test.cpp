/*
 * Runs the day and night cycle in a small scene of its own and checks what hangs on it: the
 * warning, the sun, lamps, saving, the typed word, and damageable objects with their health bars.
 * Time mostly passes in frames of one whole second, so phase lengths can be checked to the second.
 * Several tests first complete progression step 0, because the cycle's timer stands still until
 * then. A restart loads the same scene again and shows what was saved.
 */
#include "economy/achievements/achievements.h"
#include "economy/progression/progression_registry.h"
#include "platform/online/achievement_service.h"
#include "platform/rendering/environment.h"
#include "platform/rendering/material.h"
#include "player/camera/orbit_follow_camera.h"
#include "support/game_test.h"
#include "world/creatures/damageable.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"
#include "world/daynight/night_emission_switcher.h"

namespace cw {
namespace {

class DayAndNight : public GameTest {
protected:
    DayAndNight()
    {
        // The prefab, the material and the scene must be added before Start loads scene 20, which
        // refers to the prefab by its path.
        game.AddContent("prefabs/test/warning.yaml", "name: Warning");
        game.AddContent("data/test_materials.yaml", "Material: {test_lamp: {color: \"#ffffff\"}}");
        game.AddContent("scenes/20_test.yaml", R"(
- name: Sun
- components:
    ProgressionRegistry: {steps: [{text: Wait}, {text: Go}]}
    AutoSaveController: {}
    WorldRegistry: {achievementTarget: 1}
- components:
    DayNightCycle: {sunObject: /Sun, warningPrefab: prefabs/test/warning, requiredStep: 1}
    SaveableComponentSet: {id: cycle, autoLoad: false})");
        game.Start(20);
    }

    // One frame for each second, so a count of seconds is also a count of frames.
    void Pass(int seconds) { game.Step(seconds, 1); }
};

TEST_F(DayAndNight, WaitsForItsHintThenWarnsFallsAndResumesAfterARestart)
{
    // These seconds must not count, as the required step has not been reached.
    Pass(100);
    ProgressionRegistry::Instance()->CompleteStep(0);
    // From here the day lasts 1020 seconds: the warning comes at 960 and the night 60 seconds
    // later.
    Pass(959);
    EXPECT_FALSE(GameObject::Find("Warning"));
    Pass(1);
    EXPECT_TRUE(GameObject::Find("Warning"));
    // It stays until nightfall, and goes with it.
    Pass(59);
    EXPECT_TRUE(GameObject::Find("Warning"));
    EXPECT_FALSE(DayNightCycle::IsNightNow());
    Pass(1);
    EXPECT_TRUE(DayNightCycle::IsNightNow());
    EXPECT_FALSE(GameObject::Find("Warning"));
    Pass(100);

    game.Restart(20);
    // With the 100 seconds before the restart this makes 179. The night lasts 180, so the next
    // second ends it, provided that the timer was saved.
    Pass(79);
    EXPECT_TRUE(DayNightCycle::IsNightNow());
    EXPECT_EQ(Environment::Current().ambientSky, Color::Black);
    // Find passes over objects that are switched off, as the sun is at night.
    EXPECT_FALSE(GameObject::Find("Sun"));
    Pass(1);
    EXPECT_TRUE(GameObject::Find("Sun"));
}

TEST_F(DayAndNight, TheTypedWordBringsTheDayUnlessItIsEmptyOrTypedTooSlowly)
{
    const auto cycle = DayNightCycle::Instance();
    std::vector<std::string> log;
    const LogSink sink([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    cycle->SetNight();
    player.Type("sun");
    // The pause is long enough for the first letters to be forgotten, so "rise" does not complete
    // the word.
    Pass(6);
    player.Type("rise");
    EXPECT_TRUE(cycle->IsNight());
    // Stray letters in front do no harm; what counts is how the typed text ends.
    player.Type("wwsunrise");
    EXPECT_TRUE(cycle->IsDay());
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("\"sunrise\" was typed"))) << "a cheat leaves a trace";

    // Any text ends with an empty word, so without a rule of its own an empty one would bring the
    // day at every key.
    cycle->typedWord.clear();
    cycle->SetNight();
    player.Type("sunrise");
    EXPECT_TRUE(cycle->IsNight());
}

TEST_F(DayAndNight, ABittenObjectWarnsOnceHealsSlowlyAndTakesItsRootWithIt)
{
    const auto machine = game.Add<Damageable>("- {name: Machine, children: [{components: {Damageable: {}}}]}");
    std::string heard;
    machine->onBelow70.AddListener(nullptr, [&] { heard += "70 "; });
    machine->onBelow30.AddListener(nullptr, [&] { heard += "30 "; });
    machine->onFullyHealed.AddListener(nullptr, [&] { heard += "healed"; });
    Pass(1);
    // From 100 to 20 in one blow, past both limits, so both warnings are heard, the higher first.
    machine->TakeDamage(80);
    Pass(119);
    EXPECT_EQ(machine->Health, 30);
    Pass(600);
    // Falls below both limits again after a full recovery, yet adds nothing to what was heard.
    machine->TakeDamage(80);
    EXPECT_EQ(heard, "70 30 healed");

    machine->TakeDamage(20);
    // The registry lets go of it within the call, while the object and its root last until the
    // next frame.
    EXPECT_TRUE(WorldRegistry::Instance()->Damageables.empty());
    Pass(1);
    EXPECT_FALSE(GameObject::Find("Machine"));
}

TEST_F(DayAndNight, SwitchedOffItStandsStillAndStaysOffButTheTypedWordStillBringsTheDay)
{
    ProgressionRegistry::Instance()->CompleteStep(0);
    Pass(10);
    DayNightCycle::Instance()->DisableCycle();
    // Longer than the whole day of 1020 seconds, so a running cycle would have reached the night.
    Pass(2000);
    EXPECT_EQ(DayNightCycle::Instance()->timer, 10);
    DayNightCycle::Instance()->SetNight();
    player.Type("sunrise");
    EXPECT_TRUE(DayNightCycle::Instance()->IsDay());

    game.Restart(20);
    const auto cycle = DayNightCycle::Instance();
    EXPECT_TRUE(cycle->IsDisabled());
    Pass(10);
    // The timer is at 0 and no longer at 10, as the phase was changed by hand before the restart.
    EXPECT_EQ(cycle->timer, 0);
    cycle->EnableCycle();
    Pass(10);
    EXPECT_EQ(cycle->timer, 10);
}

TEST_F(DayAndNight, LampsGlowByTheirIntensityAtNightAndGoDarkByDay)
{
    const auto lamp = game.Add<NightEmissionSwitcher>(
        "- {name: Lamp, components: {NightEmissionSwitcher: {materials: [null, test_lamp], intensity: 2}}}");
    // The first entry is null and has to be skipped without keeping the second from glowing.
    const Ref<Material> glass = lamp->materials[1];
    ProgressionRegistry::Instance()->CompleteStep(0);
    DayNightCycle::Instance()->SetNight();
    // Half of the night's 180 seconds; the same again brings the day.
    Pass(90);
    EXPECT_FLOAT_EQ(DayNightCycle::Instance()->PhaseProgress(), 0.5f);
    EXPECT_TRUE(glass->IsKeywordEnabled(Material::EmissionKeyword));
    EXPECT_EQ(glass->emissionColor, (Color{2, 2, 2, 2}));
    Pass(90);
    EXPECT_TRUE(DayNightCycle::Instance()->IsDay());
    EXPECT_FALSE(glass->IsKeywordEnabled(Material::EmissionKeyword));
    EXPECT_EQ(glass->emissionColor, Color::Black);
}

TEST_F(DayAndNight, AHealthBarShowsOnlyStrictlyInsideItsDistance)
{
    game.Add("- {name: Eye, components: {OrbitFollowCamera: {}}}");
    const auto machine = game.Add<Damageable>(
        "- {name: Machine, position: [0, 0, 10], children: [{name: Bar, active: false}], components: {Damageable: "
        "{healthBarObject: Bar}}}");
    const Ref<GameObject> bar = machine->healthBarObject;
    const struct {
        float distance;
        float eyeAt;
        bool shown;
    } cases[] = {{4, 6, false}, {4, 6.01f, true}, {4, 5.99f, false}, {4, 9, true}, {8, 2, false}, {8, 3, true}};
    for (const auto& [distance, eyeAt, shown] : cases) {
        machine->SetBarShowDistance(distance);
        OrbitFollowCamera::Instance()->transform->SetPosition({0, 0, eyeAt});
        game.Step();
        EXPECT_EQ(bar->ActiveSelf(), shown) << "within " << distance << " m, seen from " << 10 - eyeAt << " m";
    }
}

// A health of 0 is below both limits, but without a fall from above them there is nothing to warn
// of.
TEST_F(DayAndNight, AnObjectBuiltWithNoHealthDiesAtOnceUnannounced)
{
    const auto wreck = game.Add<Damageable>("- {name: Wreck, components: {Damageable: {Health: 0}}}");
    int announced = 0;
    wreck->onBelow70.AddListener(nullptr, [&] { ++announced; });
    wreck->onBelow30.AddListener(nullptr, [&] { ++announced; });
    Pass(1);
    EXPECT_FALSE(GameObject::Find("Wreck"));
    EXPECT_EQ(announced, 0);
}

TEST_F(DayAndNight, TheCollectiblesAchievementNeedsACollectible)
{
    const std::string id(Achievements::AllCollectibles.id);
    // The scene has a target of 1 and nothing counted yet, so time alone must not grant the
    // achievement.
    Pass(1);
    EXPECT_FALSE(AchievementService::Get().HasAchievement(id));
    WorldRegistry::Instance()->CountCollectible();
    EXPECT_TRUE(AchievementService::Get().HasAchievement(id));
}

}  // namespace
}  // namespace cw
