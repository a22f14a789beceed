/*
 * Checks when a machine's health bar shows, when the machine and its alarm sleep, and what wakes
 * them. The fixture places one machine far from the camera and lets it fall asleep; tests then
 * move either of them or deal damage, and step the game. Bar, alarm and the count of eaten
 * machines are read after the frame in which the change is due.
 */
#include "player/camera/orbit_follow_camera.h"
#include "support/factory_builder.h"
#include "support/game_test.h"
#include "world/creatures/damageable.h"
#include "world/creatures/machine_alarm.h"

namespace cw {
namespace {

/// A pass-through at the origin, with 5000 health, a bar that shows within 5 m, and a camera 30 m off.
class MachineHealth : public GameTest {
protected:
    Ref<Damageable> machine;
    Ref<MachineAlarm> alarm;
    Ref<GameObject> bar;
    int eaten = 0;

    void SetUp() override
    {
        game.Add("- {name: Eye, position: [0, 1, -30], components: {OrbitFollowCamera: {}}}");
        machine = FactoryBuilder::Place("pass_through", Vector3::Zero)->GetComponent<Damageable>();
        alarm = machine->GetComponent<MachineAlarm>();
        bar = machine->healthBarObject;
        alarm->onEaten.AddListener(nullptr, [this] { ++eaten; });
        // The second frame gives the far machine time to fall asleep, which the tests rely on.
        game.Step(2);
    }

    static void MoveEye(Vector3 to) { OrbitFollowCamera::Instance()->transform->SetPosition(to); }
};

TEST_F(MachineHealth, AFarBarSleepsAndShowsInTheFrameThatTheCameraOrTheMachineComesNear)
{
    EXPECT_TRUE(machine->IsAsleep());
    EXPECT_FALSE(bar->ActiveSelf());

    MoveEye({0, 1, -4.8f});
    // Waking gets a single frame, whereas falling asleep again below is allowed two.
    game.Step();
    EXPECT_TRUE(bar->ActiveSelf()) << "4.9 m off";
    EXPECT_FALSE(machine->IsAsleep());

    MoveEye({0, 1, -30});
    game.Step(2);
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_TRUE(machine->IsAsleep());

    machine->transform->SetPosition({0, 0, -26});
    game.Step();
    EXPECT_TRUE(bar->ActiveSelf()) << "carried to 4.1 m off";

    MoveEye({0, 1, -34});
    game.Step(2);
    ASSERT_TRUE(machine->IsAsleep()) << "8.1 m off";
    // Nothing moves here: the longer distance alone must wake the machine.
    machine->SetBarShowDistance(9);
    game.Step();
    EXPECT_TRUE(bar->ActiveSelf());
}

TEST_F(MachineHealth, ABiteWakesTheMachineToHealAndItsAlarmToShowTheBarFromAfar)
{
    EXPECT_TRUE(alarm->IsAsleep());
    machine->TakeDamage(2000);
    game.Step(2);
    EXPECT_TRUE(alarm->IsBeingBitten());
    EXPECT_TRUE(bar->ActiveSelf()) << "shown within 40 m while bitten";

    game.Run(4.1f);
    EXPECT_FALSE(alarm->IsBeingBitten());
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_TRUE(alarm->IsAsleep());

    // Healing is no bite, but the next bite is measured from the healed health.
    game.Run(11);
    EXPECT_FLOAT_EQ(machine->Health, 3500);
    EXPECT_FALSE(alarm->IsBeingBitten());
    // Leaves 3400, which is more than the 3000 after the first bite. An alarm that still compared
    // with 3000 would miss this one.
    machine->TakeDamage(100);
    game.Step();
    EXPECT_TRUE(alarm->IsBeingBitten());

    game.Run(61);
    EXPECT_FLOAT_EQ(machine->Health, 5000);
    EXPECT_TRUE(machine->IsAsleep());
    EXPECT_EQ(eaten, 0);
}

TEST_F(MachineHealth, BitesThatEndASleepingMachineAreReportedAsEatenButADemolitionIsNot)
{
    const Ref<Damageable> other = FactoryBuilder::Place("pass_through", {10, 0, 0})->GetComponent<Damageable>();
    other->GetComponent<MachineAlarm>()->onEaten.AddListener(nullptr, [this] { ++eaten; });
    game.Step(2);
    ASSERT_TRUE(alarm->IsAsleep());
    ASSERT_TRUE(other->GetComponent<MachineAlarm>()->IsAsleep());

    // A direct call to Die stands for the demolition, with no damage before it.
    other->Die();
    game.Step();
    EXPECT_FALSE(other);
    EXPECT_EQ(eaten, 0);

    // Takes all the health in one bite, so the sleeping alarm has to report it although the
    // machine is gone after the same frame.
    machine->TakeDamage(5000);
    game.Step();
    EXPECT_FALSE(machine);
    EXPECT_EQ(eaten, 1);
}

}  // namespace
}  // namespace cw
