#include "interaction/weapons/shot_effects.h"
#include "platform/assets/resources.h"
#include "platform/physics/rigidbody.h"
#include "support/game_test.h"

namespace cw {
namespace {

class ShotEffects : public GameTest {
protected:
    /// The pitch of the object's local rotation, in degrees from -180 to 180.
    static float PitchOf(const Ref<Transform>& view)
    {
        return Mathf::DeltaAngle(0, view->LocalRotation().EulerAngles().x);
    }
};

TEST_F(ShotEffects, AKickTurnsTheViewAtOnceAndItDriftsBackOverSeconds)
{
    const auto recoil = game.Add<ViewRecoil>("- {name: View, components: {ViewRecoil: {}}}");
    game.Step();
    recoil->AddPitch(-2);
    // The target decays by half a share a second, and the view follows it at five shares a second.
    const struct {
        float after;
        float least, most;
    } pitches[] = {{0.5f, -1.8f, -1.3f}, {2, -1, -0.6f}, {10, -0.05f, 0}};
    float elapsed = 0;
    for (const auto& [after, least, most] : pitches) {
        game.Run(after - std::exchange(elapsed, after));
        EXPECT_GE(PitchOf(recoil->transform), least) << after << " s";
        EXPECT_LE(PitchOf(recoil->transform), most) << after << " s";
    }
    EXPECT_NEAR(recoil->transform->LocalRotation().EulerAngles().y, 0, 0.001f);
}

TEST_F(ShotEffects, AFlashLastsFromTheFirstOfQuickShotsToAMomentAfterTheLast)
{
    const auto muzzle = game.Add<MuzzleFlash>(
        "- {name: Muzzle, children: [{name: Flash, active: false}], components: {MuzzleFlash: {flash: Flash}}}");
    game.Step();
    const Ref<GameObject> flash = muzzle->flash;
    for (int shot = 0; shot < 3; ++shot) {
        muzzle->Play();
        EXPECT_TRUE(flash->ActiveSelf());
        game.Step(1, 0.02f);
    }
    // The first shot's 0.05 s ran out at the frame just passed.
    EXPECT_TRUE(flash->ActiveSelf());
    game.Step(1, 0.02f);
    EXPECT_TRUE(flash->ActiveSelf());
    game.Step(1, 0.02f);
    EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(ShotEffects, ACasingIsPushedForOneStepAlongTheGunRootsAxesAndGoesAway)
{
    game.AddContent("prefabs/test/plain_casing.yaml", "name: Plain casing");
    const auto ejector = game.Add<ShellEjector>(R"(
- name: Player
  rotation: [0, 90, 0]
  children:
    - {name: Port, position: [0, 5, 1]}
    - name: Gun
      rotation: [0, -90, 0]
      components: {ShellEjector: {casingPrefab: prefabs/player/spent_cap, ejectPoint: ../Port, ejectForce: [0, 0, 10]}})");
    game.Step();
    ejector->Eject();
    const auto casing = FindObjectOfType<Rigidbody>();
    ASSERT_TRUE(casing);
    EXPECT_THAT(casing->transform->Position(), IsNear(Vector3{1, 5, 0}, 0.001f));
    game.Step();
    // 10 N on 0.1 kg for one 0.02 s step, along the player's forward, which is world x; the gun's own turn counts for
    // nothing.
    EXPECT_THAT(Vector3::Scale(casing->LinearVelocity(), {1, 0, 1}), IsNear(Vector3{2, 0, 0}, 0.01f));

    ejector->casingPrefab = Resources::LoadPrefab("test/plain_casing");
    ejector->Eject();
    EXPECT_TRUE(GameObject::Find("Plain casing"));
    game.Run(3.1f);
    EXPECT_FALSE(casing);
    EXPECT_FALSE(GameObject::Find("Plain casing"));
}

}  // namespace
}  // namespace cw
