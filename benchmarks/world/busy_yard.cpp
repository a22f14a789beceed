#include "support/busy_yard.h"

#include "economy/items/item_definition.h"
#include "economy/shop/item_store.h"
#include "economy/wallet/money_wallet.h"
#include "platform/storage/storage.h"
#include "support/factory_builder.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"
#include "world/navigation/nav_mesh_rebaker.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <fstream>
#include <thread>

namespace cw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Critters = 500;
constexpr int FramesPerSecond = 60;
constexpr int Seconds = 25;
constexpr int SecondsBetweenRebuilds = 6;

/// Processor time of this thread. Unlike the time on the clock, it leaves out what other programs take.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Writes without waiting for the disk, whose speed is not the game's.
class UnsyncedFiles final : public FileSystem {
public:
    bool Exists(const Path& path) override { return disk->Exists(path); }
    std::error_code Read(const Path& path, std::string& contents) override { return disk->Read(path, contents); }
    std::error_code Write(const Path& path, std::string_view contents) override
    {
        std::ofstream(path, std::ios::binary) << contents;
        return {};
    }
    std::error_code Rename(const Path& from, const Path& to) override
    {
        // Some file systems sync by themselves when a rename replaces a file.
        std::error_code error;
        std::filesystem::remove(to, error);
        std::filesystem::rename(from, to, error);
        return error;
    }
    std::error_code Remove(const Path& path) override { return disk->Remove(path); }

private:
    std::shared_ptr<FileSystem> disk = MakeDiskFileSystem();
};

/// Headless night frames of the shipped yard, full of critters, turrets, machines and belts, with its autosaves and
/// some navigation rebuilds. It runs in real time, since a rebuild's thread needs that time.
void BusyYard(benchmark::State& state)
{
    RunningGame game;
    game.options.files = std::make_shared<UnsyncedFiles>();
    StartBusyYard(game);
    DayNightCycle::Instance()->nightLength = Mathf::Infinity;
    DayNightCycle::Instance()->SetNight();
    TopUpCritters(Critters);
    game.Run(5);

    double worst = 0, worstWork = 0, critterFrames = 0;
    int frame = 0;
    for (auto _ : state) {
        // The turrets thin the critters out.
        if (frame % (FramesPerSecond / 4) == 0)
            TopUpCritters(Critters);
        if (frame++ % (SecondsBetweenRebuilds * FramesPerSecond) == 0)
            NavMeshRebaker::Instance()->RequestRebuild();
        const auto start = Clock::now();
        const double workBefore = ThreadSeconds();
        game.Step();
        worstWork = std::max(worstWork, ThreadSeconds() - workBefore);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        critterFrames += static_cast<double>(WorldRegistry::Instance()->Creatures.size());
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / FramesPerSecond));
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["worst_ms"] = worst * 1000;
    state.counters["worst_cpu_ms"] = worstWork * 1000;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["critters"] = critterFrames / frame;
    state.counters["machines"] = static_cast<double>(WorldRegistry::Instance()->Damageables.size());
    state.counters["products"] = FactoryBuilder::CountRidingProducts();
}
BENCHMARK(BusyYard)->Iterations(Seconds* FramesPerSecond)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Day frames of the same yard while the player buys ten things a second, each of which commits the world and the
/// preferences at once. The time is the main thread's: the files are written on a thread of their own.
void BuyingSpree(benchmark::State& state)
{
    constexpr int PurchasesPerSecond = 10;
    RunningGame game;
    game.options.files = std::make_shared<UnsyncedFiles>();
    StartBusyYard(game);
    const Ref<ItemStore> store = ItemStore::Instance();
    const Ref<ItemDefinition> belt = store->FindByName("belt");
    game.Run(2);

    double buyingFrames = 0, buyingWork = 0, worstBuying = 0, plainFrames = 0, plainWork = 0;
    int frame = 0;
    for (auto _ : state) {
        const bool buys = frame++ % (FramesPerSecond / PurchasesPerSecond) == 0;
        const double workBefore = ThreadSeconds();
        if (buys) {
            MoneyWallet::Instance()->AddEarnings(static_cast<float>(belt->price));
            store->Buy(belt);
        }
        game.Step();
        const double work = ThreadSeconds() - workBefore;
        state.SetIterationTime(work);
        (buys ? buyingFrames : plainFrames) += 1;
        (buys ? buyingWork : plainWork) += work;
        if (buys)
            worstBuying = std::max(worstBuying, work);
    }
    state.counters["buying_frame_ms"] = buyingWork / buyingFrames * 1000;
    state.counters["worst_buying_ms"] = worstBuying * 1000;
    state.counters["plain_frame_ms"] = plainWork / plainFrames * 1000;
    state.counters["world_kB"] = static_cast<double>(Storage::Get().WorldText().value_or("").size()) / 1000;
}
BENCHMARK(BuyingSpree)->Iterations(10 * FramesPerSecond)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What a purchase's commit costs the main thread, in the busy yard and in one with that many times its belts,
/// products and machines. Its time is the purchase, which saves the yard and so commits it with the preferences, all
/// on the main thread; the counter `frame_ms` is the whole frame that it ends, and `commits` how many commits the
/// purchase and its frame made. Each commit's writing is done before the next purchase.
void CommitFrame(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const YardLoad busy;
    RunningGame game;
    game.options.files = std::make_shared<UnsyncedFiles>();
    StartBusyYard(game, {.belts = busy.belts * scale, .turrets = busy.turrets * scale});
    const Ref<ItemStore> store = ItemStore::Instance();
    const Ref<ItemDefinition> belt = store->FindByName("belt");
    game.Run(2);

    double frames = 0;
    std::int64_t commits = 0;
    for (auto _ : state) {
        Storage::Get().Flush();
        const std::int64_t generation = Storage::Get().Generation();
        const double before = ThreadSeconds();
        MoneyWallet::Instance()->AddEarnings(static_cast<float>(belt->price));
        store->Buy(belt);
        const double bought = ThreadSeconds();
        if (Storage::Get().Generation() == generation) {
            state.SkipWithError("the purchase committed nothing");
            break;
        }
        game.Step();
        state.SetIterationTime(bought - before);
        frames += ThreadSeconds() - before;
        commits += Storage::Get().Generation() - generation;
    }
    state.counters["frame_ms"] = frames / static_cast<double>(state.iterations()) * 1000;
    state.counters["commits"] = static_cast<double>(commits) / static_cast<double>(state.iterations());
    state.counters["world_kB"] = static_cast<double>(Storage::Get().WorldText().value_or("").size()) / 1000;
}
BENCHMARK(CommitFrame)->Arg(1)->Arg(10)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
