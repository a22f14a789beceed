/*
 * Covers unlocks that are stored: pickups that count toward a total, and objects whose visibility
 * is restored at load.
 */
#include "economy/progression/persistent_unlock_object.h"
#include "economy/progression/unlock_pickup.h"
#include "economy/shop/item_store.h"
#include "platform/storage/player_prefs.h"
#include "support/game_test.h"

namespace cw {

namespace {

using Unlocks = GameTest;

TEST_F(Unlocks, APickupCountsOnceThenSwellsAndShrinksAway)
{
    const auto pickup = game.Add<UnlockPickup>(R"(
- {scale: 2, components: {UnlockPickup: {item: turret, unlockKeyOverride: secret}}}
- {components: {ProgressionRegistry: {steps: [{text: Play}]}}}
)");
    game.Step();
    pickup->Collect();
    pickup->Collect();
    EXPECT_EQ(UnlockPickup::GetTotal(), 1);
    EXPECT_EQ(pickup->GetUnlockKey(), "secret");
    EXPECT_TRUE(pickup->IsUnlocked());
    game.Run(0.2f);
    // From 2 to 2.1 is a swell of a twentieth; 0.4 s later the pickup has shrunk and is inactive.
    EXPECT_NEAR(pickup->transform->LocalScale().x, 2.1f, 0.01f);
    game.Run(0.4f);
    EXPECT_FALSE(pickup->gameObject->ActiveSelf());
}

TEST_F(Unlocks, APickupWithoutAKeyReportsItAndCountsNothing)
{
    game.Add<UnlockPickup>("- {components: {UnlockPickup: {}}}")->Collect();
    EXPECT_EQ(UnlockPickup::GetTotal(), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Unlocks, AnObjectIsShownAtLoadByItsOwnFlagOrByTheFirstGate)
{
    Ref<PersistentUnlockObject> unlock;
    // Prize starts inactive in the YAML, so it can be shown only by what was stored before the
    // restart.
    const auto shownAfterLoad = [&] {
        game.Restart();
        unlock = game.Add<PersistentUnlockObject>(
            "- {components: {PersistentUnlockObject: {target: Prize}}, children: [{name: Prize, active: false}]}");
        game.Run(0.3f);
        return unlock->IsActive();
    };
    EXPECT_FALSE(shownAfterLoad());
    unlock->Toggle();
    // Comes too soon after the first toggle and is ignored, otherwise the prize would be stored as
    // hidden.
    unlock->Toggle();
    game.Run(0.3f);
    EXPECT_TRUE(shownAfterLoad());
    unlock->Toggle();
    EXPECT_FALSE(shownAfterLoad());
    // The object's own flag is off by now, so the gate alone brings it back.
    PlayerPrefs::SetString(ItemStore::UnlockFlagKey(200), ItemStore::PurchasedMarker);
    EXPECT_TRUE(shownAfterLoad());
    unlock->ResetState();
    EXPECT_FALSE(shownAfterLoad());
}

}  // namespace

}  // namespace cw
