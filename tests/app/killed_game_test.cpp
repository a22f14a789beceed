#include "economy/conveyors/spline_conveyor.h"
#include "economy/items/item_definition.h"
#include "economy/production/power_grid.h"
#include "economy/production/recipe_machine.h"
#include "economy/products/product_sell_container.h"
#include "economy/shop/item_store.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/interactables/money_collect_station.h"
#include "platform/scene/log.h"
#include "support/busy_yard.h"
#include "support/child_process.h"
#include "support/game_test.h"
#include "world/creatures/damageable.h"
#include "world/daynight/day_night_cycle.h"

#include <cstdlib>
#include <random>
#include <sys/mman.h>
#include <thread>

namespace cw {
namespace {

constexpr int YardScene = 2;
constexpr float Frame = 0.1f;
constexpr float AutosaveInterval = 10;
/// CRITTERWORKS_KILLS raises it.
constexpr int UsualKills = 12;

/// The coins that the player has and those waiting in the bins. A sale moves coins from one to the other, so only a
/// product arriving in a bin, or a purchase, changes the sum.
float Worth()
{
    float worth = MoneyWallet::Instance()->Money();
    for (const Ref<ProductSellContainer>& bin : FindObjectsOfType<ProductSellContainer>())
        worth += static_cast<float>(bin->Total());
    return worth;
}

float TimeOfDay()
{
    return DayNightCycle::Instance()->timer;
}

/// A step of the child's game, during which a save may have been written.
struct Step {
    float timeBefore, timeAfter;
    float worthBefore, worthAfter;
};

/// What the child leaves for the parent, in memory that they share.
struct Journal {
    static constexpr int Capacity = 1 << 16;
    std::atomic<int> count;
    std::array<Step, Capacity> steps;
    std::atomic<int> sales, purchases;

    /// The state of the world that a save at `time` wrote lies between these.
    std::optional<std::pair<float, float>> WorthSavedAt(float time) const
    {
        std::optional<std::pair<float, float>> range;
        for (int index = 0; index < std::min<int>(count, Capacity); ++index) {
            const Step& step = steps[static_cast<std::size_t>(index)];
            if (step.timeBefore != time && step.timeAfter != time)
                continue;
            const auto [low, high] = std::minmax(step.worthBefore, step.worthAfter);
            range =
                range ? std::pair{std::min(range->first, low), std::max(range->second, high)} : std::pair{low, high};
        }
        return range;
    }
    float LastTime() const
    {
        const int last = std::min<int>(count, Capacity) - 1;
        return last < 0 ? 0 : steps[static_cast<std::size_t>(last)].timeAfter;
    }
};

class KilledGame : public GameTest {
protected:
    Journal* journal = static_cast<Journal*>(
        mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    /// Restarts at which the bins and the stored balance disagreed, and the coins that moved to settle them.
    int settlements = 0;
    long coinsTakenBack = 0, coinsPaid = 0;
    LogSink settlementCounter{[this](LogLevel, std::string_view line) {
        int saved = 0, stored = 0;
        if (line.find("the balance follows the saved world") == std::string_view::npos ||
            std::sscanf(std::string(line.substr(line.find("come to"))).c_str(), "come to %d and the stored ones to %d",
                        &saved, &stored) != 2)
            return;
        ++settlements;
        (saved < stored ? coinsTakenBack : coinsPaid) += std::abs(saved - stored);
    }};

    ~KilledGame() override { munmap(journal, sizeof(Journal)); }

    /// With no night to end the day, with power enough for every line, since what the grid is given is not saved, and
    /// with every line at a brisk pace.
    void StartTheYard()
    {
        constexpr float plenty = 1000, beltSpeed = 6, recipeTime = 0.3f;
        game.Start(YardScene);
        DayNightCycle::Instance()->dayLength = Mathf::Infinity;
        PowerGrid::Instance()->supply = plenty;
        for (const Ref<SplineConveyor>& belt : FindObjectsOfType<SplineConveyor>())
            belt->speed = beltSpeed;
        for (const Ref<RecipeMachine>& machine : FindObjectsOfType<RecipeMachine>()) {
            for (ProductRecipe& recipe : machine->recipes) {
                recipe.duration = recipeTime;
                for (ProductStack& ingredient : recipe.ingredients)
                    ingredient.count = 1;
            }
        }
    }

    /// Records a change made between steps, as a step that takes no time.
    void Note(float worthBefore)
    {
        const int index = journal->count;
        journal->steps[static_cast<std::size_t>(index % Journal::Capacity)] = {TimeOfDay(), TimeOfDay(), worthBefore,
                                                                               Worth()};
        journal->count = index + 1;
    }

    /// Plays for ever: the bins sell by themselves, and now and then the player sells, buys a belt, or quits and
    /// comes back.
    [[noreturn]] void Play(unsigned seed)
    {
        constexpr int SecondsAnOrphanLives = 120;
        alarm(SecondsAnOrphanLives);
        std::mt19937 random(seed);
        StartTheYard();
        const Ref<ItemDefinition> belt = ItemStore::Instance()->FindByName("belt");
        for (;;) {
            const float worth = Worth();
            const int index = journal->count;
            journal->steps[static_cast<std::size_t>(index % Journal::Capacity)] = {TimeOfDay(), TimeOfDay(), worth,
                                                                                   worth};
            game.Step(1, Frame);
            journal->steps[static_cast<std::size_t>(index % Journal::Capacity)].timeAfter = TimeOfDay();
            journal->steps[static_cast<std::size_t>(index % Journal::Capacity)].worthAfter = Worth();
            journal->count = index + 1;

            switch (random() % 40) {
            case 0: {
                const auto tills = FindObjectsOfType<MoneyCollectStation>();
                tills[random() % tills.size()]->Interact();
                ++journal->sales;
                break;
            }
            case 1:
                if (belt && MoneyWallet::Instance()->CanAfford(static_cast<float>(belt->price))) {
                    const float before = Worth();
                    ItemStore::Instance()->Buy(belt);
                    Note(before);
                    ++journal->purchases;
                }
                break;
            case 2:
                if (random() % 10 == 0) {
                    const float before = Worth();
                    game.Quit();
                    StartTheYard();
                    Note(before);
                }
                break;
            default:
                break;
            }
        }
    }
};

TEST_F(KilledGame, NeverPaysASaleTwiceNorLosesMoreThanAnAutosave)
{
    const char* asked = std::getenv("CRITTERWORKS_KILLS");
    const int kills = asked ? std::atoi(asked) : UsualKills;
    constexpr int belts = 20;
    StartBusyYard(game, {.belts = belts, .turrets = 2});
    game.Step();
    const std::size_t machines = FindObjectsOfType<Damageable>().size();
    game.Quit();

    std::mt19937 random(1);
    float worstLoss = 0;
    int sales = 0, purchases = 0;
    for (int round = 0; round < kills; ++round) {
        journal->count = 0;
        journal->sales = 0;
        journal->purchases = 0;
        {
            ChildProcess player([&] { Play(static_cast<unsigned>(round)); });
            while (journal->count == 0 && !player.HasEnded())
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1500));
            ASSERT_FALSE(player.HasEnded()) << "round " << round;
        }
        sales += journal->sales;
        purchases += journal->purchases;

        StartTheYard();
        const float restored = TimeOfDay();
        const float lost = journal->LastTime() - restored;
        worstLoss = std::max(worstLoss, lost);
        EXPECT_LE(lost, AutosaveInterval + Frame) << "round " << round;
        if (journal->count < Journal::Capacity) {
            const auto saved = journal->WorthSavedAt(restored);
            ASSERT_TRUE(saved) << "no step of round " << round << " ends at " << restored;
            EXPECT_LE(Worth(), saved->second) << "a sale was paid twice in round " << round;
            EXPECT_GE(Worth(), saved->first) << "coins were lost in round " << round;
        }

        // Belts come back one after another, two frames apart.
        game.Step(2 * belts + 10, Frame);
        ASSERT_EQ(FindObjectsOfType<Damageable>().size(), machines) << "round " << round;
        ASSERT_EQ(FindObjectsOfType<SplineConveyor>().size(), belts) << "round " << round;

        // Between the kills the player comes back, and buys now and then.
        const Ref<ItemDefinition> belt = ItemStore::Instance()->FindByName("belt");
        if (round % 4 == 0 && MoneyWallet::Instance()->CanAfford(static_cast<float>(belt->price)))
            ItemStore::Instance()->Buy(belt);
        game.Step(3, Frame);
        game.Quit();
    }
    std::printf("%d kills; %d sales and %d purchases by the player besides the bins' own sales; %d settlements, which "
                "took back %ld coins and paid %ld; at most %.1f s of play lost\n",
                kills, sales, purchases, settlements, coinsTakenBack, coinsPaid, worstLoss);
}

}  // namespace
}  // namespace cw
