/*
 * Turns errands in the yard into walking, aiming, key presses and clicks, and throws as soon as
 * one has no visible effect. Start is the exception: it writes saved progress in a first run and
 * plays in a second. Most actions go through GoTo, which follows a navigation path, and Approach,
 * which adds the aim. Success is read from the world afterwards, such as a parcel more, a
 * reference that went null or full hands, so a failed step stops the test where it happened.
 */
#include "playthroughs/yard.h"

#include "economy/income/payout_console.h"
#include "economy/items/item_definition.h"
#include "economy/progression/progression_registry.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_store.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/controller/hands.h"
#include "interaction/interactables/task_item_interactable.h"
#include "platform/assets/resources.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"
#include "world/daynight/day_night_cycle.h"

#include <fmt/ranges.h>

namespace cw {
namespace {

/// Seconds in which a started scene restores its world, the hands and the collection.
constexpr float SettlingTime = 0.3f;
constexpr float WaitingFrameTime = 0.1f;
// Measured along the ground to the middle of the collider, not to its surface.
constexpr float ArmsLength = 2;
constexpr Vector3 ShopCounter{8, 0, -19.5f};

// The text completes "The player could not ...", so pass a bare verb phrase. YardKeeper catches
// this exception type when a night interrupts its work.
void Require(bool done, std::string_view what)
{
    if (!done)
        throw std::runtime_error(Format("The player could not {}", what));
}

Ref<ItemDefinition> Item(std::string_view name)
{
    const auto item = Resources::Load<ItemDefinition>(std::string(name));
    Require(item != nullptr, Format("name the item '{}'", name));
    return item;
}

// Height is left out: a point 4 metres away and 3 metres up is at distance 4.
float DistanceTo(Vector3 point)
{
    return Vector3::ProjectOnPlane(point - SimulatedPlayer::Position(), Vector3::Up).Magnitude();
}

// Aiming at the origin could miss the body, so the collider's centre is preferred. The position
// serves for objects without a collider.
Vector3 MiddleOf(const GameObject& object)
{
    const auto collider = object.GetComponentInChildren<Collider>();
    return collider ? collider->GetBounds().center : object.transform->Position();
}

// Null when there is none, so callers also use it to ask whether any exists.
template <class T>
Ref<GameObject> Nearest()
{
    const auto all = FindObjectsOfType<T>();
    const auto nearest =
        std::ranges::min_element(all, {}, [](const Ref<T>& each) { return DistanceTo(each->transform->Position()); });
    return nearest == all.end() ? nullptr : (*nearest)->gameObject;
}

}  // namespace

void YardPlayer::Start(const YardProgress& progress)
{
    game.options.headless = true;
    game.Start();
    std::vector<std::string> unlockKeys;
    for (const std::string& name : progress.unlocked)
        unlockKeys.push_back(Item(name)->UnlockKey());
    PlayerPrefs::SetFloat(MoneyWallet::MoneyKey, progress.money);
    PlayerPrefs::SetInt(ProgressionRegistry::StepKey(Scene), progress.hintStep);
    PlayerPrefs::SetString(ProgressionRegistry::UnlockKey(Scene), fmt::to_string(fmt::join(unlockKeys, ",")));
    // Has to come before the quit, as the second start reads its progress from these preferences.
    PlayerPrefs::Save();
    game.Quit();

    progress.graphics ? game.StartWithGraphics(Scene) : game.Start(Scene);
    game.Step();
    // The store belongs to the running scene, so units are added after the start. A name listed
    // twice gives two units.
    for (const std::string& name : progress.owned)
        ItemStore::Instance()->AddOwned(Item(name));
    game.Run(SettlingTime);
}

void YardPlayer::Restart()
{
    game.Quit();
    game.options.headless ? game.Start(Scene) : game.StartWithGraphics(Scene);
    game.Run(SettlingTime);
}

void YardPlayer::QuitAndContinue()
{
    game.Quit();
    game.options.headless ? game.Start(0) : game.StartWithGraphics(0);
    Click("Continue");
    game.Run(SettlingTime);
    // The menu decides which scene to continue in, so the arrival is checked.
    Require(SceneManager::ActiveSceneIndex() == Scene, "continue in the yard");
}

void YardPlayer::GoTo(Vector3 point, float reach)
{
    constexpr float cornerReach = 0.45f;
    // The target is brought to the player's own height, so callers may pass points on the ground
    // or in the air. The path is calculated once and does not follow a moving target. After the
    // last corner the distance is not checked again, which is how a point off the mesh ends as
    // near as one can get.
    for (const Vector3 corner : NavMesh::CalculatePath(Position(), point.WithY(Position().y))) {
        if (DistanceTo(point) <= reach)
            return;
        // How far short of the corner one may stop and still be within reach of the point. With a
        // reach of 2 and a corner 0.5 from the point, 1.5 is enough. For a corner farther out than
        // the reach this is negative, and cornerReach applies.
        const float spare = reach - Vector3::ProjectOnPlane(point - corner, Vector3::Up).Magnitude();
        const auto walk = [&] { return WalkTo(corner, std::max(cornerReach, spare), 20); };
        if (walk())
            continue;
        // The paths are a critter's, and a wider body can run square into a post beside one.
        Hold(KeyCode::D, 0.4f);
        // One sidestep and a second attempt; failing that too ends the errand.
        Require(walk(), Format("walk to ({}, {})", corner.x, corner.z));
    }
}

void YardPlayer::Approach(Ref<GameObject> object)
{
    Require(object != nullptr, "find what to walk up to");
    GoTo(MiddleOf(*object), ArmsLength);
    LookAt(MiddleOf(*object));
}

void YardPlayer::Use(Ref<GameObject> object, KeyCode key)
{
    Approach(object);
    Press(key);
}

void YardPlayer::Use(std::string_view path, KeyCode key)
{
    Use(GameObject::Find(path), key);
}

void YardPlayer::Demolish(Ref<GameObject> object)
{
    Approach(object);
    Hold(KeyCode::Q, 2.1f);
    // The reference turns null once its object is destroyed, which proves that the key was held
    // for long enough.
    Require(!object, "demolish it");
}

void YardPlayer::CatchCritter()
{
    constexpr int mostSwings = 40;
    Require(game.RunUntil([] { return Nearest<WanderingCreature>() != nullptr; }, 20), "see a critter");
    // A critter that can be picked up shows as a TaskItemInteractable, which ends the chase.
    // Position and aim are read anew for each swing because the target moves.
    for (int swing = 0; swing < mostSwings && !Nearest<TaskItemInteractable>(); ++swing) {
        const Ref<GameObject> critter = Nearest<WanderingCreature>();
        GoTo(critter->transform->Position(), 1.2f);
        LookAt(MiddleOf(*critter));
        Press(KeyCode::Mouse0);
    }
    game.Run(SettlingTime);
    // Answered before the pick-up, so that the offer is not still up when the key is pressed.
    TakeOfferedUpgrade();
    const Ref<GameObject> dazed = Nearest<TaskItemInteractable>();
    Use(dazed);
    // The mallet reaches through things that the hand does not, so try from the other sides.
    for (const Vector3 side : {Vector3::Left, Vector3::Forward, Vector3::Right, Vector3::Back}) {
        // A successful pick-up leaves this reference null, so the remaining sides are skipped.
        if (!dazed)
            break;
        GoTo(MiddleOf(*dazed) + side * 1.2f);
        Use(dazed);
    }
    Require(Hands::AreFull(), "pick up the critter");
}

void YardPlayer::TakeOfferedUpgrade()
{
    if (GameObject::Find("Upgrade offer"))
        Click("Upgrade offer/Cards/First");
}

// Expects a critter in the hands. The second and third presses rely on the player still standing
// at the console and aiming at it from the first.
void YardPlayer::CashInCritter()
{
    const auto console = FindObjectOfType<PayoutConsole>();
    Use(console->gameObject);
    Press(KeyCode::E);
    Require(game.RunUntil([&] { return console->state == PayoutConsoleState::Ready; }, 5), "run the console");
    Press(KeyCode::E);
}

void YardPlayer::OpenShop()
{
    // By way of the counter, which is the stall's front: from behind, its back wall hides it.
    GoTo(ShopCounter);
    LookAt(MiddleOf(*GameObject::Find("/Shop stall")));
    Press(KeyCode::E);
}

void YardPlayer::Buy(std::string_view item, int count)
{
    const auto wanted = Item(item);
    // The mask is compared as a whole: 1 and 2 have their own tabs, and any other value, 3
    // included, is looked for under Building.
    const std::string tab = wanted->categoryMask == 1 ? "Critters" : wanted->categoryMask == 2 ? "Factory" : "Building";
    OpenShop();
    Click(Format("Shop/Card/Tabs/{} tab", tab));
    for (int unit = 0; unit < count; ++unit) {
        // A click that buys nothing raises no error of its own, so a purchase is recognised by the
        // number of parcels growing.
        const std::size_t parcels = FindObjectsOfType<ItemPedestal>().size();
        Click(Format("Shop/Card/{}/{}/Buy", tab, wanted->id));
        Require(FindObjectsOfType<ItemPedestal>().size() > parcels, "buy " + wanted->id);
    }
    Click("Shop/Card/Close");
}

void YardPlayer::CollectDelivery()
{
    // Each press takes the parcel under the crosshair, and the pile brings the next one into its place.
    constexpr float dropTime = 0.6f;
    constexpr float betweenPresses = 0.12f;
    game.Run(dropTime);
    // Two tries for each parcel, so three parcels allow six presses. This leaves room for misses
    // and still ends if one cannot be taken.
    for (auto tries = 2 * FindObjectsOfType<ItemPedestal>().size(); tries > 0 && Nearest<ItemPedestal>(); --tries) {
        // Walks and aims again just when the prompt offers no parcel.
        if (Prompt().find("Collect") == std::string::npos)
            Approach(Nearest<ItemPedestal>());
        Press(KeyCode::E);
        game.Run(betweenPresses);
    }
    game.Run(SettlingTime);
    Require(!Nearest<ItemPedestal>(), "collect the parcels");
}

void YardPlayer::ChooseFromCollection(std::string_view item)
{
    Press(KeyCode::Tab);
    // Slots are named after the item's id, which need not equal the asset name passed in.
    Click(Item(item)->id + " slot");
}

Ref<GameObject> YardPlayer::Place(std::string_view item, Vector3 point)
{
    // From the south, which is a machine's front, and far enough not to be built in.
    GoTo(point + Vector3{0, 0, -3});
    LookAt(point);
    ChooseFromCollection(item);
    // Choosing the slot took the mouse, so the aim is set a second time.
    LookAt(point);
    game.Step(3);
    // The new machine is whichever Damageable was not there before the click. An item without that
    // component would count as not placed, even if it appeared.
    const auto before = FindObjectsOfType<Damageable>();
    Press(KeyCode::Mouse0);
    for (const Ref<Damageable>& each : FindObjectsOfType<Damageable>())
        if (std::ranges::count(before, each) == 0)
            return each->transform->Root()->gameObject;
    Require(false, Format("place {} at ({}, {})", item, point.x, point.z));
    return nullptr;
}

Ref<GameObject> YardPlayer::BuyAndPlace(std::string_view item, Vector3 point)
{
    Buy(item);
    CollectDelivery();
    return Place(item, point);
}

void YardPlayer::FallNight()
{
    // A whole day and a second is enough from any moment of the day.
    Require(game.RunUntil(DayNightCycle::IsNightNow, DayNightCycle::Instance()->dayLength + 1, WaitingFrameTime),
            "see night fall");
    game.Run(SettlingTime);
}

void YardPlayer::AwaitDawn()
{
    const auto cycle = DayNightCycle::Instance();
    Require(game.RunUntil([&] { return cycle->IsDay(); }, cycle->nightLength + 1, WaitingFrameTime), "see the dawn");
    game.Run(SettlingTime);
}

Bitmap YardPlayer::SaveFrame(std::string_view name)
{
    Bitmap frame = game.Screenshot();
    // Without the variable nothing is written, and the caller still gets the frame.
    if (const char* folder = std::getenv("CRITTERWORKS_FRAMES"))
        Require(frame.SavePng(std::filesystem::path(folder) / Format("{}.png", name)), "keep the frame");
    return frame;
}

float YardPlayer::Money()
{
    return MoneyWallet::Instance()->Money();
}

int YardPlayer::HintStep()
{
    return ProgressionRegistry::Instance()->CurrentIndex();
}

}  // namespace cw
