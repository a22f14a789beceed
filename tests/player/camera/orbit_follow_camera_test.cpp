/*
 * Feeds zoom and look input straight to the orbit camera and checks its angles, position and
 * distance around a target at the origin. No player or input devices are involved.
 */
#include "player/camera/orbit_follow_camera.h"

#include "platform/storage/player_prefs.h"
#include "support/arena_test.h"

namespace cw {
namespace {

class OrbitCamera : public ArenaTest {
protected:
    Ref<OrbitFollowCamera> camera;

    OrbitCamera()
    {
        camera = game.Add<OrbitFollowCamera>("- {name: Camera, components: {OrbitFollowCamera: {StartDistance: 8}}}");
        camera->SetTarget(GameObject::Create("Target")->transform);
    }
    void Apply(float zoom, Vector3 look = {}) { camera->ApplyInput(0.02f, zoom, look); }
};

TEST_F(OrbitCamera, TurnsByTheSavedSensitivityWithinItsPitchLimits)
{
    Apply(0, {10, 0, 0});
    EXPECT_NEAR(camera->transform->EulerAngles().y, 13, 0.01f);

    // A saved sensitivity takes effect only on reloading. Inverted, 5 * 2 turns back from 13 to 3
    // degrees.
    PlayerPrefs::SetFloat(OrbitFollowCamera::SensitivityKey, 2);
    camera->ReloadRotationSpeed();
    camera->InvertHorizontal = true;
    Apply(0, {5, 0, 0});
    EXPECT_NEAR(camera->transform->EulerAngles().y, 3, 0.01f);

    Apply(0, {0, -500, 0});
    EXPECT_THAT(camera->transform->Position(), IsNear(Vector3{0, 8, 0}, 0.01f));
}

TEST_F(OrbitCamera, PullsInFrontOfAnObstructionAndZoomsOnFromThere)
{
    // The box around the target and the excluded wall are both ignored. The last box has its face
    // at z = -2.2, and the camera stops 0.2 before it. Zooming then continues from 2, not from the
    // wanted 8.
    AddBox({0, 0, 0}, {1, 1, 1});
    camera->ExcludedColliders = {AddBox({0, 0, -1.2f}, {4, 4, 0.2f})->GetComponent<Collider>()};
    AddBox({0, 0, -2.7f}, {4, 4, 1});
    Apply(0);
    EXPECT_THAT(camera->transform->Position(), IsNear(Vector3{0, 0, -2}, 0.001f));
    Apply(-0.1f);
    EXPECT_NEAR(camera->DesiredDistance, 1.5f, 0.001f);
}

}  // namespace
}  // namespace cw
