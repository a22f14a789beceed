/*
 * Puts whole scenes under random input, long running, repeated loading and sudden kills, and
 * checks that the game stays usable, repeatable, level in its resources and loadable. StartIn and
 * Abuse prepare and play a scene for the random tests, and DescribeWorld turns the result into
 * text that two runs can be compared by. The soak tests take a Usage once things have settled and
 * compare a later one with it. The last test kills a child process that plays the yard and loads
 * what it left on disk.
 */
#include "economy/conveyors/spline_conveyor.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_store.h"
#include "platform/assets/resources.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/storage.h"
#include "playthroughs/yard.h"
#include "support/busy_yard.h"
#include "support/child_process.h"
#include "support/random_player.h"
#include "world/creatures/damageable.h"
#include "world/daynight/day_night_cycle.h"

#include <malloc.h>
#include <sys/mman.h>
#include <thread>

namespace cw {
namespace {

constexpr int MenuScene = 0;
// Scenes are numbered from 0, and both the random tests and the scene tour use this count to visit
// each of them.
constexpr int SceneCount = 7;

/// Starts in the scene; in the yard, as a rich player who owns some of everything.
void StartIn(RunningGame& game, int scene)
{
    if (scene != YardPlayer::Scene)
        return game.Start(scene);
    YardPlayer{game}.Start({.money = 5000});
    for (const Ref<ItemDefinition>& item : ItemStore::Instance()->catalogue)
        for (int unit = 0; unit < 3; ++unit)
            ItemStore::Instance()->AddOwned(item);
    // The goods were added to a yard that was already running, and play begins in one loaded
    // afresh.
    game.Restart(scene);
}

/// Plays at random, and comes back whenever that quits or leaves the scene.
void Abuse(RunningGame& game, int scene, unsigned seed, int actions)
{
    constexpr float abyss = -150;
    RandomPlayer monkey(game, seed);
    for (int action = 0; action < actions; ++action) {
        monkey.Act();
        if (!game.IsRunning() || SceneManager::ActiveSceneIndex() != scene)
            game.Restart(scene);
        // A camera this low means that the player fell out of the world. A failed ASSERT returns
        // from this function only, so the caller still runs on.
        ASSERT_GT(Camera::Main()->transform->Position().y, abyss) << "after action " << action;
    }
    // A key left down would act on whatever the caller does next.
    monkey.ReleaseAllKeys();
}

class RandomInput : public GameTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(RandomInput, BreaksNothingAndLeavesAWayOut)
{
    const auto [scene, seed] = GetParam();
    StartIn(game, scene);
    Abuse(game, scene, seed, scene == YardPlayer::Scene ? 2000 : 500);

    // A player who is lost tries Escape to close things and land, and F1 to get out.
    for (int attempt = 0; attempt < 4 && SceneManager::ActiveSceneIndex() != MenuScene; ++attempt) {
        player.Press(KeyCode::Escape);
        player.Press(KeyCode::F1);
    }
    game.Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), MenuScene);
    // Random play may have stopped time or captured the cursor, and neither may carry over into
    // the menu.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(Cursor::LockState(), CursorLockMode::Locked);

    // The yard is loaded into the same running game, so anything that the random play left behind
    // can still show up here.
    SceneManager::LoadSceneNow(YardPlayer::Scene);
    game.Run(1);
    while (GameObject::Find("Upgrade offer"))
        player.Click("Upgrade offer/Cards/First");
    // Two directions are tried, since an obstacle may block one of them, and movement in either is
    // enough.
    const Vector3 start = SimulatedPlayer::Position();
    player.Hold(KeyCode::D, 0.5f);
    player.Hold(KeyCode::W, 0.5f);
    EXPECT_NE(SimulatedPlayer::Position(), start);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
}

// Seven scenes with two seeds each make 14 tests.
INSTANTIATE_TEST_SUITE_P(EveryScene, RandomInput,
                         testing::Combine(testing::Range(0, SceneCount), testing::Values(1u, 5u)));

/// Every object's name, activity and exact pose, and the money.
std::string DescribeWorld()
{
    std::string text = Format("{}\n", YardPlayer::Money());
    // The lines follow the order in which the objects are found, so a different order also counts
    // as a different world.
    for (const Ref<Transform>& each : FindObjectsOfType<Transform>(Include::Inactive)) {
        const Vector3 at = each->LocalPosition();
        const Quaternion turn = each->LocalRotation();
        text += Format("{} {} {} {} {} {} {}\n", each->Name(), each->gameObject->ActiveSelf(), at.x, at.y, at.z, turn.y,
                       turn.w);
    }
    return text;
}

TEST(Determinism, TheSameSeedAndInputEndInTheSameState)
{
    const auto play = [](unsigned inputSeed) {
        // Each run has a game of its own and the same yard, critters and time of day, so only the
        // input seed differs.
        RunningGame game;
        StartBusyYard(game, {.belts = 10, .turrets = 2});
        TopUpCritters(40);
        DayNightCycle::Instance()->SetNight();
        Abuse(game, YardPlayer::Scene, inputSeed, 500);
        return std::hash<std::string>{}(DescribeWorld());
    };
    const std::size_t first = play(3);
    // Shows that the hash notices different input. It also puts another game between the two equal
    // runs, so state left over in the process would make the last check fail.
    EXPECT_NE(play(4), first);
    EXPECT_EQ(play(3), first);
}

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

struct Usage {
    std::size_t objects, graphicsResources, heapBytes;

    static Usage Now()
    {
        const GraphicsStats graphics = Graphics::Stats();
#ifdef __SANITIZE_ADDRESS__
        // AddressSanitizer replaces the allocator, so the C library's own statistics would not see
        // these allocations.
        const std::size_t heap = __sanitizer_get_current_allocated_bytes();
#else
        // Large blocks are mapped separately and are missing from the first figure, so the second
        // is added.
        const std::size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
        return {Object::LiveCount(), static_cast<std::size_t>(graphics.liveBuffers + graphics.liveTextures), heap};
    }

    /// The allowance is for critters and products that come and go.
    void ExpectLevelWith(const Usage& earlier, std::size_t objectAllowance) const
    {
        // 4 MiB of slack for the heap, while graphics resources get none: a single extra buffer or
        // texture fails the test.
        constexpr std::size_t heapAllowance = 4 << 20;
        EXPECT_LE(objects, earlier.objects + objectAllowance);
        EXPECT_LE(graphicsResources, earlier.graphicsResources);
        EXPECT_LE(heapBytes, earlier.heapBytes + heapAllowance);
    }
};

using Soak = GameTest;

TEST_F(Soak, TwoHoursOfARunningFactoryLevelOff)
{
    constexpr float halfHour = 1800, longFrame = 0.5f;
    StartBusyYard(game, {.belts = 10, .turrets = 2});
    // The turrets would take hours to fill the yard with as many dazed critters as may lie about.
    for (int i = 0; i < 100; ++i)
        Instantiate(Resources::LoadPrefab("creatures/bonked_critter"),
                    {Random::Range(-9.0f, 9.0f), 1, Random::Range(-9.0f, 9.0f)}, {});
    // Half an hour lets the yard fill up before the first measurement, and the remaining hour and
    // a half must then add at most 2% more objects.
    game.Run(halfHour, longFrame);
    const Usage settled = Usage::Now();
    const float money = YardPlayer::Money();
    game.Run(3 * halfHour, longFrame);
    Usage::Now().ExpectLevelWith(settled, settled.objects / 50);
    // At a steady income from nothing, four half hours would earn four times as much as the first.
    // Three times leaves some slack but still fails if production stalls early.
    EXPECT_GT(YardPlayer::Money(), 3 * money);
}

TEST_F(Soak, FiftySceneChangesLevelOff)
{
    StartBusyYard(game, {.belts = 10, .turrets = 2});
    game.Quit();
    game.StartWithGraphics(MenuScene);
    const auto tour = [&](int rounds) {
        // Counting from 1 makes each round visit scenes 1 to 6 and end in scene 0. Both
        // measurements are thus taken in the menu, which is why no extra object is allowed.
        for (int change = 1; change <= rounds * SceneCount; ++change) {
            SceneManager::LoadScene(change % SceneCount);
            // The scene index is read before these frames run, directly after the load was
            // requested.
            game.Step(SceneManager::ActiveSceneIndex() == YardPlayer::Scene - 1 ? 250 : 3);
            Graphics::DrawFrame();
        }
    };
    // Two rounds first, so that whatever is loaded once and then kept is already part of the
    // settled figures.
    tour(2);
    const Usage settled = Usage::Now();
    tour(6);
    Usage::Now().ExpectLevelWith(settled, 0);
}

TEST_F(Soak, AKilledBusyYardLoadsWithAtMostOneAutosaveLost)
{
    constexpr std::size_t belts = 20;
    constexpr float autosaveInterval = 10, frame = 0.1f;
    StartBusyYard(game, {.belts = belts, .turrets = 2});
    game.Step();
    // Counted before any kill, as the number that each later load has to bring back.
    const std::size_t machines = FindObjectsOfType<Damageable>().size();
    game.Quit();

    // The time of day is saved with the world, so it tells how much was lost. Saves reach the disk in the
    // background, so the child says when all it had saved was surely there.
    auto* timeOfDay = static_cast<volatile float*>(
        mmap(nullptr, 2 * sizeof(float), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    volatile float* const onDiskAt = timeOfDay + 1;
    constexpr int framesBetweenFlushes = 10;
    const auto startEndlessDay = [&] {
        game.Start(YardPlayer::Scene);
        // With an endless day the timer keeps rising and does not start again, so a smaller value
        // means an earlier moment.
        DayNightCycle::Instance()->dayLength = Mathf::Infinity;
    };
    std::mt19937 random(1);
    for (int round = 0; round < 12; ++round) {
        *timeOfDay = 0;
        *onDiskAt = 0;
        ChildProcess player([&] {
            startEndlessDay();
            for (int frames = 1;; ++frames) {
                game.Step(1, frame);
                *timeOfDay = DayNightCycle::Instance()->timer;
                if (frames % framesBetweenFlushes == 0) {
                    // The flush comes before the time is noted. A kill between the two leaves an
                    // older time there, which only makes the check milder.
                    Storage::Get().Flush();
                    *onDiskAt = *timeOfDay;
                }
            }
        });
        // Waits for the child's first frame, and gives up if it ends early instead of waiting for
        // ever.
        while (*timeOfDay == 0 && !player.HasEnded())
            std::this_thread::yield();
        // A delay of 0 to 399 ms lets the kill strike at a different point of play or saving each
        // round. The generator's fixed seed repeats the same delays in each run.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 400));
        ASSERT_FALSE(player.HasEnded());
        player.Kill();

        startEndlessDay();
        // The newest save may be a whole interval older than the flush, plus one frame. A flush
        // noted at 42 s therefore demands at least 31.9 s. If the child was killed before its
        // first flush, the bound is negative and holds by itself.
        EXPECT_GE(DayNightCycle::Instance()->timer, *onDiskAt - autosaveInterval - frame);
        EXPECT_LE(DayNightCycle::Instance()->timer, *timeOfDay);
        // Belts come back one after another, two frames apart.
        game.Step(2 * belts + 10);
        ASSERT_EQ(FindObjectsOfType<Damageable>().size(), machines);
        ASSERT_EQ(FindObjectsOfType<SplineConveyor>().size(), belts);
        game.Quit();
    }
}

}  // namespace
}  // namespace cw
