#include "economy/achievements/achievements.h"
#include "economy/progression/progression_registry.h"
#include "platform/online/achievement_service.h"
#include "platform/rendering/environment.h"
#include "support/game_test.h"
#include "world/creatures/damageable.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

class DayAndNight : public GameTest {
protected:
    DayAndNight()
    {
        game.AddContent("prefabs/test/warning.yaml", "name: Warning");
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

    void Pass(int seconds) { game.Step(seconds, 1); }
};

TEST_F(DayAndNight, WaitsForItsHintThenWarnsFallsAndResumesAfterARestart)
{
    Pass(100);
    ProgressionRegistry::Instance()->CompleteStep(0);
    Pass(959);
    EXPECT_FALSE(GameObject::Find("Warning"));
    Pass(1);
    EXPECT_TRUE(GameObject::Find("Warning"));
    Pass(60 + 100);
    EXPECT_FALSE(GameObject::Find("Warning"));

    game.Restart(20);
    Pass(79);
    EXPECT_TRUE(DayNightCycle::IsNightNow());
    EXPECT_EQ(Environment::Current().ambientSky, Color::Black);
    EXPECT_FALSE(GameObject::Find("Sun"));
    Pass(1);
    EXPECT_TRUE(GameObject::Find("Sun"));
}

TEST_F(DayAndNight, TheTypedWordBringsTheDayUnlessItIsEmptyOrTypedTooSlowly)
{
    const auto cycle = DayNightCycle::Instance();
    cycle->SetNight();
    player.Type("sun");
    Pass(6);
    player.Type("rise");
    EXPECT_TRUE(cycle->IsNight());
    player.Type("wwsunrise");
    EXPECT_TRUE(cycle->IsDay());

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
    machine->TakeDamage(80);
    Pass(119);
    EXPECT_EQ(machine->Health, 30);
    Pass(600);
    machine->TakeDamage(80);
    EXPECT_EQ(heard, "70 30 healed");

    machine->TakeDamage(20);
    EXPECT_TRUE(WorldRegistry::Instance()->Damageables.empty());
    Pass(1);
    EXPECT_FALSE(GameObject::Find("Machine"));
}

TEST_F(DayAndNight, TheCollectiblesAchievementNeedsACollectible)
{
    const std::string id(Achievements::AllCollectibles.id);
    Pass(1);
    EXPECT_FALSE(AchievementService::Get().HasAchievement(id));
    WorldRegistry::Instance()->CountCollectible();
    EXPECT_TRUE(AchievementService::Get().HasAchievement(id));
}

}  // namespace
}  // namespace cw
