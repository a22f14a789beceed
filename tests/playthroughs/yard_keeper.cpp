/*
 * Adds time, money and danger to the errands of the players it derives from. Before most errands
 * MakeTimeFor compares the rest of the day with the time needed and, if that is too short, sees
 * the night through in DefendTheNight. Earn is the money loop, alternating between sell bins and
 * the console, and Acquire and OpenGate start with it. A night that breaks into console work is
 * tolerated, and the next round picks up what was left half done.
 */
#include "playthroughs/yard_keeper.h"

#include "economy/income/payout_console.h"
#include "economy/items/item_definition.h"
#include "economy/products/product_sell_container.h"
#include "interaction/controller/hands.h"
#include "platform/assets/resources.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/camera/orbit_follow_camera.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

constexpr float IdleFrameTime = 0.05f;
constexpr float ThinkingTime = 2;
/// Seconds to allow for a single errand.
constexpr float ErrandTime = 30;
constexpr float AimingTime = 0.6f;
constexpr float ShootingRange = 14;
constexpr int OneMissIn = 3;
constexpr int WorthTheWalk = 30;
constexpr float LongestSavingUp = 15;  ///< Minutes.

// Null if no bin holds enough: totals of 20 and 25 send nobody walking.
Ref<GameObject> FullestBin()
{
    const auto bins = FindObjectsOfType<ProductSellContainer>();
    const auto fullest = std::ranges::max_element(bins, {}, [](const auto& bin) { return bin->Total(); });
    return fullest != bins.end() && (*fullest)->Total() >= WorthTheWalk ? (*fullest)->gameObject : nullptr;
}

/// Of those that are biting or within range, the nearest; the biters come first.
Ref<GameObject> MostPressingCritter()
{
    const auto distance = [](const auto& each) {
        return Vector3::Distance(each->transform->Position(), SimulatedPlayer::Position());
    };
    auto critters = FindObjectsOfType<WanderingCreature>();
    std::erase_if(critters, [&](const auto& each) { return !each->IsEating() && distance(each) > ShootingRange; });
    // False sorts before true, so a critter that is eating 30 metres away precedes an idle one at
    // 2 metres. Distance decides between equals.
    const auto first = std::ranges::min_element(
        critters, {}, [&](const auto& each) { return std::pair(!each->IsEating(), distance(each)); });
    return first == critters.end() ? nullptr : (*first)->gameObject;
}

}  // namespace

float YardKeeper::MinutesPlayed() const
{
    return (secondsOfEarlierRuns + Time::Now()) / 60;
}

void YardKeeper::TakeABreak()
{
    // Has to come before the quit, since the clock starts over with the next run.
    secondsOfEarlierRuns += Time::Now();
    QuitAndContinue();
}

void YardKeeper::MakeTimeFor(float seconds)
{
    const auto cycle = DayNightCycle::Instance();
    // The timer counts up through the day, so 20 seconds left do not suffice for an errand of 30.
    if (cycle->IsNight() || cycle->dayLength - cycle->timer < seconds)
        DefendTheNight();
}

void YardKeeper::Earn(float coins)
{
    // In game minutes, so nights fought while saving up count against it as well.
    const float deadline = MinutesPlayed() + LongestSavingUp;
    while (Money() < coins) {
        if (MinutesPlayed() > deadline)
            throw std::runtime_error(Format("The player could not save up {} coins", coins));
        MakeTimeFor(ErrandTime);
        Think();
        if (const auto bin = FullestBin()) {
            Use(bin);
            if (Money() >= coins)
                return;
            // Emptying the bin used up part of the time secured above.
            MakeTimeFor(ErrandTime);
        }
        WorkTheConsole();
    }
}

void YardKeeper::Acquire(const std::vector<std::string>& items)
{
    int total = 0;
    // The whole list is summed up before the first purchase, so the money cannot run out halfway.
    for (const std::string& item : items)
        total += Resources::Load<ItemDefinition>(item)->price;
    Earn(static_cast<float>(total));
    for (const std::string& item : items) {
        MakeTimeFor(ErrandTime);
        Think();
        Buy(item);
    }
    MakeTimeFor(ErrandTime);
    CollectDelivery();
}

void YardKeeper::OpenGate(int price)
{
    Earn(static_cast<float>(price));
    MakeTimeFor(ErrandTime);
    const std::string path = Format("/Gate {}/Closed", price);
    GoTo(GameObject::Find(path)->transform->Position() + Vector3::Back * 2);
    Use(path);
    // The closed part can no longer be found once the gate has opened.
    if (GameObject::Find(path))
        throw std::runtime_error(Format("The player could not open gate {}", price));
}

void YardKeeper::Build(std::string_view item, Vector3 point)
{
    MakeTimeFor(ErrandTime);
    Think();
    Place(item, point);
}

void YardKeeper::Connect(Vector3 from, Vector3 to, std::string_view toPort)
{
    MakeTimeFor(ErrandTime);
    Think();
    DrawBelt(MachineAt(from), MachineAt(to), "Out", toPort);
}

void YardKeeper::DefendTheNight()
{
    if (!DayNightCycle::IsNightNow()) {
        GoTo(WorldRegistry::Instance()->Damageables.front()->transform->Position(), 3);
        // Night may have fallen during the walk.
        if (!DayNightCycle::IsNightNow())
            FallNight();
    }
    while (DayNightCycle::IsNightNow()) {
        // Every round lets time pass, even with no critter about, so the loop reaches the dawn.
        game.Run(AimingTime, IdleFrameTime);
        NoteDamage();
        if (const auto critter = MostPressingCritter(); critter && DayNightCycle::IsNightNow())
            ShootAt(critter);
    }
    ++nights.defended;
    Think();
}

void YardKeeper::WorkTheConsole()
{
    try {
        // A console that is not idle was left in the middle of a job. One press moves it on, and
        // Earn calls again for the rest.
        if (const auto console = FindObjectOfType<PayoutConsole>(); console->state != PayoutConsoleState::Idle)
            return Use(console->gameObject);
        // A critter caught before an interruption is still carried.
        if (!Hands::AreFull())
            CatchCritter();
        CashInCritter();
    } catch (const std::runtime_error&) {
        // A long chase may run into the night, and is taken up again in the morning.
        if (!DayNightCycle::IsNightNow())
            throw;
    }
}

void YardKeeper::Think()
{
    game.Run(ThinkingTime, IdleFrameTime);
}

void YardKeeper::ShootAt(Ref<GameObject> critter)
{
    // A function, because the critter moves during the walk and has to be located again before the
    // shot.
    const auto middle = [&] { return critter->transform->Position() + Vector3::Up * 0.4f; };
    const Vector3 eye = OrbitFollowCamera::Instance()->transform->Position();
    const auto hit = Physics::Raycast(eye, (middle() - eye).Normalized(), ShootingRange,
                                      {LayerMask::Named({"Default", "Creature"})});
    // Something else in the way, or nothing hit within range, means walking closer for a clear
    // shot.
    if (!hit || !hit->collider->GetComponent<WanderingCreature>())
        GoTo(middle(), 1.5f);
    // The walk takes time, in which the critter may vanish or the dawn come.
    if (!critter || !DayNightCycle::IsNightNow())
        return;
    // Shots 3, 6, 9 and so on go two metres too high on purpose.
    LookAt(++shots % OneMissIn == 0 ? middle() + Vector3::Up * 2 : middle());
    Press(KeyCode::Mouse0);
    game.Step(2);
    // A popped critter's reference is null after these frames.
    nights.crittersPopped += critter ? 0 : 1;
    // The space matters: "10 " does not start with "0 ".
    if (GameObject::Find("Gun HUD") && Read("Ammo/Count").starts_with("0 "))
        Press(KeyCode::R);
}

void YardKeeper::NoteDamage()
{
    for (const Ref<Damageable>& machine : WorldRegistry::Instance()->Damageables)
        if (machine)
            nights.lowestHealth = std::min(nights.lowestHealth, machine->Health);
}

}  // namespace cw
