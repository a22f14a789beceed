/*
 * Small scene helpers, each working on an object or component that it is given. One starts an
 * animation clip on request; the other two check their condition each frame, to brighten a light
 * or to show a marker.
 */
#include "core/props/decorations.h"

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/rendering/light.h"
#include "platform/scene/schema.h"
#include "player/camera/orbit_follow_camera.h"

namespace cw {

void AnimationClipPlayer::Describe(Schema<AnimationClipPlayer>& schema)
{
    schema.Field("animationComponent", &AnimationClipPlayer::animationComponent);
    schema.Action("Play", &AnimationClipPlayer::Play);
}

void AnimationClipPlayer::Play(Ref<AnimationClip> clip)
{
    // The clip is set before Play, which takes no argument and plays the component's default clip.
    animationComponent->clip = clip;
    animationComponent->Play();
}

void LightIntensityRamp::Describe(Schema<LightIntensityRamp>& schema)
{
    schema.Field("lightSource", &LightIntensityRamp::lightSource);
    schema.Field("ramping", &LightIntensityRamp::ramping);
    schema.Field("rate", &LightIntensityRamp::rate);
    schema.Action("SetRamping", &LightIntensityRamp::SetRamping);
}

void LightIntensityRamp::Update()
{
    // The light is looked up again in every frame that ramps, through whichever component was
    // wired. At a rate of 2, half a second adds 1 to the intensity.
    if (ramping)
        lightSource->GetComponent<Light>()->intensity += Time::DeltaTime() * rate;
}

void ProximityMarker::Describe(Schema<ProximityMarker>& schema)
{
    schema.Field("marker", &ProximityMarker::marker);
}

void ProximityMarker::Update()
{
    constexpr float showWithin = 5;
    const auto camera = OrbitFollowCamera::Instance();
    if (!marker || !camera)
        return;
    const Vector3 eye = camera->transform->Position();
    // Distance is measured from the camera, not from the player's body; at exactly 5 the marker is
    // hidden. A hidden marker still has its position, so the test goes on working.
    const bool isNear = Vector3::Distance(marker->transform->Position(), eye) < showWithin;
    marker->SetActive(isNear);
    if (isNear)
        marker->transform->LookAt(eye);
}

}  // namespace cw
