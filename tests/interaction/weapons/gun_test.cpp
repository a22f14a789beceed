/*
 * Drives a gun with simulated keys and mouse and checks its ammunition, timing, pose, hits and
 * effects. The fixture writes the gun's data as content, hangs the gun under an eye at the origin
 * and records what onShot reports. Most tests then pull the trigger, let game time pass and
 * compare the ammo text or the transform. Time matters throughout, since shots, reloads and
 * effects advance with the frames.
 */
#include "interaction/weapons/gun.h"
#include "interaction/weapons/weapon_bob.h"
#include "platform/rendering/line_renderer.h"
#include "support/game_test.h"
#include "world/creatures/wandering_creature.h"

namespace cw {

namespace {

class GunTest : public GameTest {
protected:
    Ref<Gun> gun;
    // Collects one entry per reported pellet, misses included, and is not cleared when AddGun is
    // called again.
    std::vector<RaycastHit> pellets;

    /// A gun at the origin that points along z. `numbers` are fields of its data, and `parts` further components.
    void AddGun(const std::string& numbers, const std::string& parts = "")
    {
        // A test may call this several times. The running game ends before the data is replaced,
        // so the new gun starts from the new numbers.
        if (game.IsRunning())
            game.Quit();
        game.AddContent("data/test_gun.yaml", "GunData: {test: {drawDelay: 0, " + numbers + "}}");
        gun = game.Add<Gun>(R"(
- name: Eye
  children:
    - {name: Marker, active: false}
    - {name: Flash, active: false}
    - {name: Panel, active: false}
    - name: Gun
      components:
        Gun: {data: test, aimOrigin: .., hitMask: Everything, hitMarker: ../Marker, blockerB: ../Panel, onFire: [MuzzleFlash.Play]}
        MuzzleFlash: {flash: ../Flash}
        )" + parts);
        gun->onShot.AddListener(nullptr, [this](const RaycastHit& hit) { pellets.push_back(hit); });
        game.Step();
    }

    // The unit collider is centred at z 5, so a shot along z meets it at 4.5.
    Ref<WanderingCreature> AddCritter()
    {
        return game.Add<WanderingCreature>("- {name: Target, tag: Critter, position: [0, 0, 5], boxCollider: {}, "
                                           "components: {WanderingCreature: {}, CreatureDamageReceiver: {}}}");
    }

    // Leaves 0.2 s after each pull. Tests that need to see a shot's short-lived effects press the
    // button themselves instead.
    void Shoot(int times = 1)
    {
        for (int shot = 0; shot < times; ++shot) {
            player.Press(KeyCode::Mouse0);
            game.Run(0.2f);
        }
    }
};

TEST_F(GunTest, OnlyAnAutomaticGunKeepsFiringAndNeitherBeatsItsInterval)
{
    AddGun("fireInterval: 0.21");
    player.Hold(KeyCode::Mouse0, 1);
    player.Press(KeyCode::Mouse0);
    player.Press(KeyCode::Mouse0);
    // Of 32 rounds, holding costs one and the first press another; the second press falls within
    // 0.21 s of it and is ignored.
    EXPECT_EQ(gun->GetAmmoText(), "30 / 128");

    AddGun("fireInterval: 0.21, automatic: true");
    player.Hold(KeyCode::Mouse0, 1);
    // Shots at 0, 0.21, 0.42, 0.63 and 0.84 s make five in the second held.
    EXPECT_EQ(gun->GetAmmoText(), "27 / 128");
}

TEST_F(GunTest, ReloadsAsItsModeSaysAndLosesNoRounds)
{
    // Pulls beyond the two rounds tell the modes apart. OnLastRound reloads as the second shot
    // empties the magazine, OnEmptyTrigger waits for a third pull, and KeyOnly ignores that pull
    // too. With one round in reserve the magazine is filled just to one.
    const struct {
        std::string numbers;
        int pulls;
        std::string ammo;
    } cases[] = {{"reloadMode: OnLastRound, startReserve: 5", 2, "2 / 3"},
                 {"reloadMode: OnLastRound, startReserve: 1", 2, "1 / 0"},
                 {"reloadMode: OnLastRound, startReserve: 0", 3, "0 / 0"},
                 {"reloadMode: OnEmptyTrigger, startReserve: 5", 2, "0 / 5"},
                 {"reloadMode: OnEmptyTrigger, startReserve: 5", 3, "2 / 3"},
                 {"reloadMode: KeyOnly, startReserve: 5", 3, "0 / 5"}};
    for (const auto& [numbers, pulls, ammo] : cases) {
        AddGun("magazineSize: 2, " + numbers);
        Shoot(pulls);
        game.Run(3.1f);
        EXPECT_EQ(gun->GetAmmoText(), ammo) << numbers;
    }

    // A zero reload time completes at once, and only the missing round leaves the reserve: 31 /
    // 128 becomes 32 / 127.
    AddGun("reloadTime: 0");
    Shoot();
    player.Press(KeyCode::R);
    EXPECT_EQ(gun->GetAmmoText(), "32 / 127");
}

TEST_F(GunTest, AReloadLowersItAndIsCancelledByPuttingItAway)
{
    AddGun("");
    Shoot();
    player.Press(KeyCode::R);
    // Halfway through the reload the gun is lowered and points down. The shot that follows must
    // not fire, which the 31 rounds at the end confirm.
    game.Run(1.5f);
    EXPECT_THAT(gun->transform->LocalPosition(), IsNear(Vector3{0, -0.5f, -0.5f}, 0.03f));
    EXPECT_THAT(gun->transform->Forward(), IsNear(Vector3::Down, 0.06f));
    Shoot();
    // Deactivating drops the reload, so the three seconds after it bring no rounds, and the gun is
    // back in its resting pose.
    gun->gameObject->SetActive(false);
    gun->gameObject->SetActive(true);
    game.Run(3);
    EXPECT_EQ(gun->GetAmmoText(), "31 / 128");
    EXPECT_EQ(gun->transform->LocalPosition(), Vector3::Zero);
}

TEST_F(GunTest, PanelsAndSprintingBlockItAndAimLapsesWhenNotHeld)
{
    AddGun("canAim: true");
    const auto panel = gun->blockerB;
    panel->SetActive(true);
    Shoot();
    panel->SetActive(false);
    player.KeyDown(KeyCode::LeftShift);
    Shoot();
    // Asking for aim during a sprint has no effect.
    gun->HoldAim();
    game.Step();
    EXPECT_THAT(pellets, testing::IsEmpty());
    EXPECT_FALSE(Gun::IsAiming());

    player.KeyUp(KeyCode::LeftShift);
    game.Step();
    // One call keeps the aim for two frames. A caller that wants to go on aiming has to repeat it.
    gun->HoldAim();
    game.Step(2);
    EXPECT_TRUE(Gun::IsAiming());
    game.Step();
    EXPECT_FALSE(Gun::IsAiming());
}

TEST_F(GunTest, EachPelletHurtsAndDrawsATracerAndAMissEndsAtFullRange)
{
    AddGun("pellets: 3, damageMin: 10, damageMax: 10, range: 50",
           "BulletTracer: {tracerPrefab: prefabs/player/tracer, muzzle: .}");
    Shoot();
    // A miss reports the point 50 along the aim and no collider.
    EXPECT_EQ(pellets.back().point, (Vector3{0, 0, 50}));
    EXPECT_FALSE(pellets.back().collider);

    const auto critter = AddCritter();
    player.Press(KeyCode::Mouse0);
    // Three pellets of 10 damage take 30 health, yet each shot costs one round: two shots leave 30
    // of 32. The first shot's tracers are already gone, so the three found belong to this one.
    EXPECT_EQ(critter->Health, 70);
    EXPECT_EQ(gun->MagazineAmmo(), 30);
    const auto tracers = FindObjectsOfType<LineRenderer>();
    ASSERT_EQ(tracers.size(), 3u);
    EXPECT_THAT(tracers[0]->positions[1], IsNear(Vector3{0, 0, 4.5f}, 0.001f));
}

TEST_F(GunTest, HidingItMidShotLeavesNoFlashOrMarker)
{
    AddGun("");
    AddCritter();
    player.Press(KeyCode::Mouse0);
    ASSERT_TRUE(GameObject::Find("Flash") && GameObject::Find("Marker"));
    // Flash and marker are siblings of the gun, not children, so hiding the gun does not hide them
    // by itself; it has to switch them off.
    gun->gameObject->SetActive(false);
    EXPECT_FALSE(GameObject::Find("Flash") || GameObject::Find("Marker"));
}

TEST_F(GunTest, ALoadedGunSendsCrittersRunningAlsoAfterItWasReplaced)
{
    // Zero damage rules out that being hurt sets the critter running, and the empty reserve keeps
    // the second gun dry after two shots.
    AddGun("magazineSize: 2, startReserve: 0, damageMin: 0, damageMax: 0");
    const auto critter = AddCritter();
    game.Step();
    DestroyImmediate(gun->gameObject);
    Shoot();
    EXPECT_FALSE(critter->IsRunning());

    game.Add("- {name: Second gun, components: {Gun: {data: test, aimOrigin: .}}}");
    Shoot(2);
    EXPECT_TRUE(critter->IsRunning());
    game.Run(3.1f);
    Shoot();
    EXPECT_FALSE(critter->IsRunning());
}

TEST_F(GunTest, WithTheWrongDataItReportsOnceAndStaysOff)
{
    gun = game.Add<Gun>("- {name: Gun, components: {Gun: {data: {automatic: true}}}}");
    // Enabling, shooting and reloading after the failure must neither revive the gun nor report
    // again.
    gun->SetEnabled(true);
    Shoot();
    gun->Reload();
    EXPECT_FALSE(gun->Enabled());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(GunTest, BobAndSwayAddUpShrinkWhileAimingAndFadeOut)
{
    // Both bob positions are equal, so the offset is the same at any phase of the step, and a
    // smoothing of 1000 brings the sway to its target almost at once.
    AddGun(
        "",
        R"(WeaponBob: {settings: {bobPositionA: [0, 1, 0], bobPositionB: [0, 1, 0], sprintPositionA: [0, 0, 2], sprintEuler: [0, 90, 0]}}
        WeaponSway: {settings: {positionAmountX: 1, maxPosition: 0.5, positionSmoothing: 1000, rotationAmountY: 1, maxRotation: 10, rotationSmoothing: 1000}})");
    player.KeyDown(KeyCode::W);
    game.Run(0.3f);
    player.MoveMouseBy({500, 500});
    // The mouse's 500 is clamped to a sway of 0.5 and adds to the bob's 1. The turn is clamped to
    // 10 degrees, and -10 reads as 350.
    EXPECT_THAT(gun->transform->LocalPosition(), IsNear(Vector3{0.5f, 1, 0}, 0.001f));
    EXPECT_NEAR(gun->transform->LocalEulerAngles().x, 350, 0.01f);

    gun->aimHeld = true;
    game.Step(2);
    player.MoveMouseBy({500, 0});
    // Aiming scales both parts by 0.3: 0.5 becomes 0.15 and 1 becomes 0.3.
    EXPECT_THAT(gun->transform->LocalPosition(), IsNear(Vector3{0.15f, 0.3f, 0}, 0.001f));

    player.KeyUp(KeyCode::W);
    gun->GetComponent<WeaponBob>()->forceSprint = true;
    game.Run(0.3f);
    // Bob and sway have faded, leaving the bare sprint pose at full size even though aimHeld is
    // still set.
    EXPECT_THAT(gun->transform->LocalPosition(), IsNear(Vector3{0, 0, 2}, 0.001f));
    EXPECT_THAT(gun->transform->Forward(), IsNear(Vector3::Right, 0.001f));
}

}  // namespace

}  // namespace cw
