/*
 * Each Update probes the surface, lets the stamina set the step interval, and then runs a timer
 * while a walk key is held, playing a random clip whenever it reaches the interval. The exhausted
 * sound plays once and then waits for RearmExhaustedSound.
 */
#include "player/controller/footstep_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "player/controller/random_one_shot.h"
#include "player/controller/sprint_stamina.h"

namespace cw {
namespace {

constexpr float ProbeLength = 4;
/// The timer waits here while the player stands, so that the first step comes quickly.
constexpr float IdleStepTimer = 0.4f;
constexpr std::array WalkKeys{KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D};

}  // namespace

void FootstepAudio::Describe(Schema<FootstepAudio>& schema)
{
    schema.Field("Stamina", &FootstepAudio::Stamina);
    schema.Field("Source", &FootstepAudio::Source);
    schema.Field("Foot", &FootstepAudio::Foot);
    schema.Field("TaggedClips", &FootstepAudio::TaggedClips);
    schema.Field("OtherClips", &FootstepAudio::OtherClips);
    schema.Field("WalkInterval", &FootstepAudio::WalkInterval);
    schema.Field("RunInterval", &FootstepAudio::RunInterval);
    schema.Field("ExhaustedClip", &FootstepAudio::ExhaustedClip);
    schema.Field("UseAssignedStamina", &FootstepAudio::UseAssignedStamina);
}

void FootstepAudio::Start()
{
    // The search replaces whatever was assigned. If Stamina is null afterwards, the interval stays
    // at WalkInterval.
    if (!UseAssignedStamina)
        Stamina = FindObjectOfType<SprintStamina>();
    interval = WalkInterval;
}

void FootstepAudio::Update()
{
    ProbeSurface();
    if (Stamina)
        FollowStamina();

    if (std::ranges::none_of(WalkKeys, Input::GetKey)) {
        // With an interval of 0.5 the first step sounds about 0.1 seconds after a key goes down.
        stepTimer = IdleStepTimer;
        return;
    }
    stepTimer += Time::DeltaTime();
    if (stepTimer >= interval) {
        PlayRandomClip(*Source, onTaggedSurface ? TaggedClips : OtherClips);
        stepTimer = 0;
    }
}

void FootstepAudio::ProbeSurface()
{
    const QueryFilter solid{.triggers = QueryTriggerInteraction::Ignore};
    // A miss keeps the last answer, so steps go on sounding like the surface touched before.
    if (const std::optional<RaycastHit> hit = Physics::Raycast(Foot->Position(), Foot->Forward(), ProbeLength, solid))
        onTaggedSurface = hit->collider->CompareTag(SurfaceTag);
}

void FootstepAudio::FollowStamina()
{
    // The exchange is reached only when exhausted, so the flag is not used up earlier.
    if (Stamina->IsExhausted && !std::exchange(exhaustedSoundPlayed, true))
        Source->PlayOneShot(ExhaustedClip);
    const bool running = Input::GetKey(KeyCode::LeftShift) && Input::GetKey(KeyCode::W) && !Stamina->IsExhausted;
    interval = running ? RunInterval : WalkInterval;
}

}  // namespace cw
