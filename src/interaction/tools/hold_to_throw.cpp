/*
 * Throws a prefab from the camera once the left mouse button has been held for holdTime, and shows
 * the progress in an image. Update adds up the time while the button is down, and letting go
 * resets it through Release. One hold gives one throw, because the thrown flag blocks the rest
 * until the release.
 */
#include "interaction/tools/hold_to_throw.h"

#include "interaction/controller/player_interaction_controller.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "player/camera/orbit_follow_camera.h"

namespace cw {

void HoldToThrow::Describe(Schema<HoldToThrow>& schema)
{
    schema.Field("throwPrefab", &HoldToThrow::throwPrefab);
    schema.Field("throwForce", &HoldToThrow::throwForce);
    schema.Field("throwTorque", &HoldToThrow::throwTorque);
    schema.Field("holdTime", &HoldToThrow::holdTime);
    schema.Field("fillDelay", &HoldToThrow::fillDelay);
    schema.Field("holdFill", &HoldToThrow::holdFill);
    schema.Action("Throw", &HoldToThrow::Throw);
    schema.Action("HideFill", &HoldToThrow::HideFill);
}

void HoldToThrow::Throw()
{
    constexpr float headStart = 0.5f;
    const auto camera = OrbitFollowCamera::Instance();
    if (!camera || !throwPrefab) {
        Log::Warning("{} needs a camera and something to throw", DebugName());
        return;
    }
    if (const auto player = PlayerInteractionController::Instance())
        player->ShowHomeView();

    const Transform& eye = *camera->transform;
    // Starts half a unit in front of the camera, so the missile does not appear at the viewpoint
    // itself.
    const auto missile = Instantiate(throwPrefab, eye.Position() + eye.Forward() * headStart, eye.Rotation());
    // A prefab without a Rigidbody is still created, but gets no push or spin.
    if (const auto body = missile->GetComponent<Rigidbody>()) {
        body->AddForce(eye.Forward() * throwForce, ForceMode::Impulse);
        body->AddTorque(Random::InsideUnitSphere() * throwTorque, ForceMode::Impulse);
    }
}

void HoldToThrow::HideFill()
{
    if (!holdFill)
        return;
    holdFill->SetFillAmount(0);
    holdFill->SetEnabled(false);
}

void HoldToThrow::Update()
{
    if (!Input::GetMouseButton(0))
        return Release();
    if (thrown)
        return;

    holdTimer += Time::DeltaTime();
    if (holdTimer >= fillDelay && holdFill) {
        holdFill->SetEnabled(true);
        // The bar measures only the time after fillDelay. With a delay of 0.2 and a holdTime of 1,
        // a timer at 0.6 passes 0.4 out of 0.8, which is half.
        holdFill->SetFillAmount(Mathf::Progress(holdTimer - fillDelay, holdTime - fillDelay));
    }
    if (holdTimer < holdTime)
        return;
    Throw();
    // Set even when Throw gave up with a warning, so a missing camera is logged once for each hold
    // and not in every frame.
    thrown = true;
    HideFill();
}

void HoldToThrow::Release()
{
    holdTimer = 0;
    thrown = false;
    HideFill();
}

}  // namespace cw
