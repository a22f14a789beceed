/*
 * Plays whole nights in the yard with a machine as bait: critters come to eat it, and the player
 * or a turret shoots them, or nobody does. The tests wait until a critter is eating, since one
 * that stays at a machine can be aimed at, and then fire through the same keys as a player. They
 * lean on references that turn empty once their object is destroyed, which is how a popped critter
 * or an eaten machine is noticed.
 */
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/animation/animation.h"
#include "platform/assets/resources.h"
#include "platform/rendering/texture.h"
#include "platform/ui/image.h"
#include "playthroughs/yard.h"
#include "world/creatures/damageable.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"

namespace cw {

namespace {

using testing::StartsWith;

constexpr float WaitingFrame = 0.05f;

// Gives the first living critter that is eating, or null when there is none. Entries in the
// registry can be empty, so each is tested before it is asked.
Ref<WanderingCreature> Diner()
{
    for (const Ref<WanderingCreature>& critter : WorldRegistry::Instance()->Creatures)
        if (critter && critter->IsEating())
            return critter;
    return nullptr;
}

TEST_F(Playthrough, NightGunPopsACritterReloadsAndGoesAwayAtDawn)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    yard.Place("wheel", {0, 0, -6});
    yard.CatchCritter();
    yard.GoTo({-7, 0, -9});
    yard.FallNight();
    EXPECT_TRUE(yard.Sees("Hold out until dawn"));
    EXPECT_EQ(yard.Read("Ammo/Count"), "12 / 9000");

    ASSERT_TRUE(game.RunUntil([] { return Diner() != nullptr; }, 30, WaitingFrame));
    const auto critter = Diner();
    // Ten shots at most, so the magazine of 12 cannot run dry before the critter is popped. The
    // reference turns empty at the pop and ends the loop early.
    for (int shot = 0; shot < 10 && critter; ++shot) {
        // Aimed 0.4 above the critter's position, at its body and not at the ground it stands on.
        yard.LookAt(critter->transform->Position() + Vector3{0, 0.4f, 0});
        yard.Press(KeyCode::Mouse0);
        EXPECT_TRUE(GameObject::Find("Hit marker"));
        game.Run(0.3f);
    }
    EXPECT_FALSE(critter);

    // The click on Resume must not fire the gun as well, so the count has to be the same after the
    // pause.
    const std::string spent = yard.Read("Ammo/Count");
    yard.Press(KeyCode::Escape);
    yard.Click("Resume");
    game.Step(2);
    EXPECT_EQ(yard.Read("Ammo/Count"), spent);
    yard.Press(KeyCode::R);
    game.Run(1.2f);
    // The reload takes the spent corks out of the 9000: one shot leaves 8999 and ten leave 8990.
    // The prefix fits all of these, however many the critter took.
    EXPECT_THAT(yard.Read("Ammo/Count"), StartsWith("12 / 899"));

    yard.Restart();
    game.Run(0.5f);
    EXPECT_TRUE(PlayerInteractionController::Instance()->IsNightViewActive());
    // The night goes on after the restart, but its opening banner is not shown a second time.
    EXPECT_FALSE(yard.Shows("Hold out until dawn"));
    yard.AwaitDawn();
    // The critter caught before nightfall is back in hand once the gun is gone.
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_FALSE(GameObject::Find("Gun HUD"));
}

TEST_F(Playthrough, NightShowsEveryHitOnACritterAndEveryPopUnderACorkCounter)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    yard.Place("wheel", {0, 0, -6});
    yard.FallNight();
    EXPECT_EQ(GameObject::Find("Gun HUD/Ammo/Corks")->GetComponent<Image>()->sprite, Resources::Load<Texture>("ammo"));

    int flinches = 0, pops = 0;
    // Goes on until both a hit that only hurts and a hit that pops have been seen, with 40 shots
    // as the limit.
    for (int shot = 0; shot < 40 && (flinches == 0 || pops == 0); ++shot) {
        ASSERT_TRUE(game.RunUntil([] { return Diner() != nullptr; }, 30, WaitingFrame));
        const auto critter = Diner();
        // Kept from before the shot, because afterwards the critter may no longer exist to be
        // compared with.
        const float health = critter->Health;
        yard.LookAt(critter->transform->Position() + Vector3{0, 0.4f, 0});
        yard.Press(KeyCode::Mouse0);
        if (!critter) {
            EXPECT_TRUE(yard.Sees("Pop!"));
            ++pops;
        } else if (critter->Health < health) {
            EXPECT_TRUE(critter->GetComponent<Animation>()->IsPlaying());
            ++flinches;
        }
        game.Run(0.3f);
    }
    EXPECT_GT(flinches, 0);
    EXPECT_GT(pops, 0);
}

TEST_F(Playthrough, NightTurretKillsWhatComesToEatIt)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"turret"}});
    yard.Place("turret", {0, 0, -6});
    yard.FallNight();
    // A copy of the list, not a reference to it: a critter that dies turns its entry here empty,
    // whatever the registry does with its own.
    const auto swarm = WorldRegistry::Instance()->Creatures;
    EXPECT_TRUE(game.RunUntil([&] { return std::ranges::count(swarm, nullptr) >= 2; }, 40, WaitingFrame));
}

TEST_F(Playthrough, NightEatsAnUndefendedMachineForGood)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    const auto wheel = yard.Place("wheel", {-18, 0, -16});
    yard.FallNight();
    ASSERT_TRUE(game.RunUntil([&] { return !wheel; }, 58, WaitingFrame));
    // The restart shows that the loss was saved too, and that the wheel does not come back with
    // the yard.
    yard.Restart();
    EXPECT_FALSE(FindObjectOfType<Damageable>());
}

}  // namespace

}  // namespace cw
