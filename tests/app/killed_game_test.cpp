#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/items/item_definition.h"
#include "economy/production/power_grid.h"
#include "economy/production/recipe_machine.h"
#include "economy/products/product_sell_container.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_pedestal_interactable.h"
#include "economy/shop/item_store.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/interactables/money_collect_station.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "support/busy_yard.h"
#include "support/child_process.h"
#include "support/game_test.h"
#include "world/creatures/damageable.h"
#include "world/daynight/day_night_cycle.h"
#include "world/minigames/race/race_betting_game.h"

#include <cstdlib>
#include <random>
#include <sys/mman.h>
#include <thread>

namespace cw {
namespace {

constexpr int YardScene = 2;
constexpr float Frame = 0.1f;
/// CRITTERWORKS_KILLS raises it.
constexpr int UsualKills = 12;
/// A kill comes this long after the act it follows, at most: while that act's save is on its way to the disk.
constexpr int KillWithinMilliseconds = 30;

/// All that the player has, in coins: the wallet, what waits in the bins, the collection, the parcels not yet opened
/// and the bet of a race under way. A sale, a purchase or the opening of a parcel moves worth from one to another;
/// only a product arriving in a bin, a bet that is lost or won, and what the belts cost change the sum.
double Worth()
{
    double worth = MoneyWallet::Instance()->Money() + PlayerPrefs::GetFloat("race.stake");
    for (const Ref<ProductSellContainer>& bin : FindObjectsOfType<ProductSellContainer>())
        worth += bin->Total();
    const Ref<ItemStore> store = ItemStore::Instance();
    for (const Ref<ItemDefinition>& item : store->catalogue)
        worth += static_cast<double>(store->CountOwned(item)) * item->price;
    for (const Ref<ItemPedestal>& parcel : FindObjectsOfType<ItemPedestal>()) {
        const auto entity = parcel->GetComponent<SaveableEntity>();
        if (parcel->item && entity && SaveSystem::IsRegistered(entity->Id()))
            worth += parcel->item->price;
    }
    return worth;
}

std::int64_t Generation()
{
    return Storage::Get().Generation();
}

enum class Act { Sale, SaleAndSpending, Purchase, ParcelOpening, Bet, Count };

constexpr std::array<const char*, static_cast<int>(Act::Count)> ActNames{
    "a sale", "a sale and a purchase with its coins", "a purchase", "a parcel opened", "a bet"};

/// A stretch of the child's game, a step or an act, during which the commits after `generationBefore` up to
/// `generationAfter` were made while the player's worth lay between `lowest` and `highest`.
struct Stretch {
    std::int64_t generationBefore = 0;
    std::int64_t generationAfter = 0;  ///< Unknown while it is under way.
    double lowest = 0, highest = 0;
    bool done = false;
};

/// What the child leaves for the parent, in memory that they share.
struct Journal {
    static constexpr int Capacity = 1 << 16;
    std::atomic<int> count;
    std::array<Stretch, Capacity> stretches;
    std::atomic<int> acts;
    std::array<std::atomic<int>, static_cast<int>(Act::Count)> actsOfKind;
    std::atomic<int> lastAct;
    /// As the parent left the game for the child to continue.
    double worthAtStart;

    /// Opened before the stretch runs: a kill may come in the middle of it.
    Stretch& Open(double worth, std::optional<std::int64_t> generationBefore = std::nullopt)
    {
        const int index = count;
        Stretch& stretch = stretches[static_cast<std::size_t>(index % Capacity)];
        stretch = {generationBefore ? *generationBefore : Generation(), 0, worth, worth, false};
        count = index + 1;
        return stretch;
    }
    static void Close(Stretch& stretch, double worth)
    {
        stretch.generationAfter = Generation();
        stretch.lowest = std::min(stretch.lowest, worth);
        stretch.highest = std::max(stretch.highest, worth);
        stretch.done = true;
    }
    /// The stretch that made the commit of that generation, if the journal still holds it.
    const Stretch* Making(std::int64_t generation) const
    {
        for (int index = std::max(0, count - Capacity); index < count; ++index) {
            const Stretch& stretch = stretches[static_cast<std::size_t>(index % Capacity)];
            if (generation > stretch.generationBefore && (!stretch.done || generation <= stretch.generationAfter))
                return &stretch;
        }
        return nullptr;
    }
};

class KilledGame : public GameTest {
protected:
    Journal* journal = static_cast<Journal*>(
        mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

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

    /// Does what a player would. False when it cannot be done now.
    static bool Perform(Act act, std::mt19937& random)
    {
        const Ref<ItemStore> store = ItemStore::Instance();
        const auto buy = [&] {
            const Ref<ItemDefinition> item = store->catalogue[random() % store->catalogue.size()];
            if (!item || !MoneyWallet::Instance()->CanAfford(static_cast<float>(item->price)))
                return false;
            store->Buy(item);
            return true;
        };
        const auto sell = [&] {
            auto tills = FindObjectsOfType<MoneyCollectStation>();
            std::erase_if(tills, [](const Ref<MoneyCollectStation>& till) { return !till->CanInteract(); });
            if (tills.empty())
                return false;
            tills[random() % tills.size()]->Interact();
            return true;
        };
        switch (act) {
        case Act::Sale:
            return sell();
        case Act::SaleAndSpending:
            return sell() && buy();
        case Act::Purchase:
            return buy();
        case Act::ParcelOpening: {
            for (const Ref<ItemPedestalInteractable>& parcel : FindObjectsOfType<ItemPedestalInteractable>()) {
                if (parcel->CanInteract())
                    return parcel->Interact();
            }
            return false;
        }
        case Act::Bet: {
            const Ref<RaceBettingGame> race = FindObjectOfType<RaceBettingGame>();
            if (!race || race->IsRacing() || !MoneyWallet::Instance()->CanAfford(race->bet))
                return false;
            race->Pick(static_cast<int>(random() % race->racers.size()));
            return true;
        }
        case Act::Count:
            break;
        }
        return false;
    }

    /// Plays for ever: the bins sell by themselves, and now and then the player acts, or quits and comes back.
    [[noreturn]] void Play(unsigned seed)
    {
        constexpr int SecondsAnOrphanLives = 120;
        alarm(SecondsAnOrphanLives);
        std::mt19937 random(seed);
        {
            // Whatever was committed before this, the parent's last commit among it, holds the worth it left.
            Stretch& starting = journal->Open(journal->worthAtStart, -1);
            StartTheYard();
            Journal::Close(starting, Worth());
        }
        for (;;) {
            Stretch& step = journal->Open(Worth());
            game.Step(1, Frame);
            Journal::Close(step, Worth());

            if (random() % 4 == 0) {
                const auto act = static_cast<Act>(random() % static_cast<int>(Act::Count));
                Stretch& acting = journal->Open(Worth());
                const bool done = Perform(act, random);
                Journal::Close(acting, Worth());
                if (done) {
                    journal->lastAct = static_cast<int>(act);
                    ++journal->actsOfKind[static_cast<std::size_t>(act)];
                    ++journal->acts;
                }
            } else if (random() % 400 == 0) {
                Stretch& returning = journal->Open(Worth());
                game.Quit();
                StartTheYard();
                Journal::Close(returning, Worth());
            }
        }
    }
};

TEST_F(KilledGame, AlwaysComesBackAtOneMomentOfThePlayersWorth)
{
    const char* asked = std::getenv("CRITTERWORKS_KILLS");
    const int kills = asked ? std::atoi(asked) : UsualKills;
    constexpr int belts = 20;
    StartBusyYard(game, {.belts = belts, .turrets = 2});
    MoneyWallet::Instance()->AddMoney(2000);
    game.Step();
    const std::size_t machines = FindObjectsOfType<Damageable>().size();
    game.Quit();

    std::mt19937 random(1);
    std::array<int, static_cast<int>(Act::Count)> killsAfter{};
    int openStretches = 0;
    for (int round = 0; round < kills; ++round) {
        // The parent's own last commit is where the child starts from.
        StartTheYard();
        const double worthAtStart = Worth();
        game.Quit();
        journal->count = 0;
        journal->acts = 0;
        journal->worthAtStart = worthAtStart;
        for (auto& count : journal->actsOfKind)
            count = 0;
        {
            const int actsBeforeTheKill = 1 + static_cast<int>(random() % 12);
            ChildProcess player([&] { Play(static_cast<unsigned>(round)); });
            while (journal->acts < actsBeforeTheKill && !player.HasEnded())
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (KillWithinMilliseconds * 1000)));
            ASSERT_FALSE(player.HasEnded()) << "round " << round;
        }
        ++killsAfter[static_cast<std::size_t>(journal->lastAct.load())];

        StartTheYard();
        const std::int64_t restored = SaveSystem::Data().generation;
        const Stretch* making = journal->Making(restored);
        ASSERT_TRUE(making) << "no stretch of round " << round << " made generation " << restored;
        const double worth = Worth();
        EXPECT_GE(worth, making->lowest) << "worth was lost in round " << round << " at generation " << restored;
        if (making->done)
            EXPECT_LE(worth, making->highest)
                << "worth was doubled in round " << round << " at generation " << restored;
        else
            ++openStretches;

        // Belts come back one after another, two frames apart.
        game.Step(2 * belts + 10, Frame);
        ASSERT_EQ(FindObjectsOfType<Damageable>().size(), machines) << "round " << round;
        ASSERT_EQ(FindObjectsOfType<SplineConveyor>().size(), belts) << "round " << round;
        game.Quit();
    }
    std::printf("%d kills, each within %d ms of", kills, KillWithinMilliseconds);
    for (std::size_t act = 0; act < ActNames.size(); ++act)
        std::printf("%s %s (%d)", act == 0 ? "" : ",", ActNames[act], killsAfter[act]);
    std::printf("; %d restored a commit made in the step that the kill cut short\n", openStretches);
}

}  // namespace
}  // namespace cw
