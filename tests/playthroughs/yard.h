#pragma once

#include "support/game_test.h"

#include <string>
#include <vector>

namespace cw {

class GameObject;

/// A game that was played before, for tests that begin further down the road.
struct YardProgress {
    float money = 0;
    int hintStep = 9;                   ///< The last: the mallet is in hand, and everything is revealed.
    std::vector<std::string> unlocked;  ///< Items, by their assets' names.
    std::vector<std::string> owned;     ///< Likewise; one entry for each unit in the collection.
    bool graphics = false;              ///< For screenshots.
};

/// A player who knows the way about the yard. Only Start prepares anything; all else is done by keys and mouse, and
/// throws, which fails the test, when it cannot be done. Items go by their assets' names.
class YardPlayer : public SimulatedPlayer {
public:
    static constexpr int Scene = 2;

    using SimulatedPlayer::SimulatedPlayer;

    void Start(const YardProgress& progress = {});
    /// Quits, starts in the yard again and waits for the hands to show.
    void Restart();
    /// The same by way of the menu.
    void QuitAndContinue();

    /// Walks round whatever is in the way until within `reach` metres of the point, or as near as one can get.
    void GoTo(Vector3 point, float reach = 0.5f);
    /// Walks up to the object, aims at the middle of its collider, and presses the key.
    void Use(Ref<GameObject> object, KeyCode key = KeyCode::E);
    void Use(std::string_view path, KeyCode key = KeyCode::E);
    void Demolish(Ref<GameObject> object);

    /// Chases the nearest critter, bonks it and picks it up. Takes the first upgrade if one is offered.
    void CatchCritter();
    /// Loads the carried critter into the console, runs it and collects the coins.
    void CashInCritter();

    /// From the counter.
    void OpenShop();
    void Buy(std::string_view item, int count = 1);
    /// Collects every parcel on the delivery pad.
    void CollectDelivery();
    /// Opens the collection and clicks the item's slot.
    void ChooseFromCollection(std::string_view item);
    /// Places an owned item on the ground there, unturned, and returns it.
    Ref<GameObject> Place(std::string_view item, Vector3 point);
    Ref<GameObject> BuyAndPlace(std::string_view item, Vector3 point);

    /// These stand and wait, in long frames.
    void FallNight();
    void AwaitDawn();

    static float Money();
    static int HintStep();
    std::string Prompt() const { return Read("Prompts/Prompt"); }
    /// Draws the frame, in a game started with graphics, and keeps it as NAME.png in the folder that the environment
    /// variable CRITTERWORKS_FRAMES names, if it is set, for a person to look at.
    Bitmap SaveFrame(std::string_view name);

private:
    void Approach(Ref<GameObject> object);
    void TakeOfferedUpgrade();
};

}  // namespace cw
