/*
 * Plays one-shots through one audio source and raises the pitch by a step with each play. Update
 * counts the quiet time since the last play and, once idleDelay has passed, lets currentPitch
 * slide back to 1 over returnDuration. A new play stops the slide and climbs on from wherever the
 * pitch then stands.
 */
#include "world/props/pitch_ramp_sound_player.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace cw {

void PitchRampSoundPlayer::ScaledOneShot::Describe(Schema<ScaledOneShot>& schema)
{
    schema.Field("clip", &ScaledOneShot::clip);
    schema.Field("volumeScale", &ScaledOneShot::volumeScale);
}

void PitchRampSoundPlayer::Describe(Schema<PitchRampSoundPlayer>& schema)
{
    using Self = PitchRampSoundPlayer;
    schema.Field("audioSource", &Self::audioSource);
    schema.Field("rampPitch", &Self::rampPitch);
    schema.Field("pitchStep", &Self::pitchStep);
    schema.Field("maxPitch", &Self::maxPitch);
    schema.Field("idleDelay", &Self::idleDelay);
    schema.Field("returnDuration", &Self::returnDuration);
    schema.Action("SetAudioSource", &Self::SetAudioSource);
    schema.Action("ResetPitch", &Self::ResetPitch);
    // PlayOneShot is overloaded, so the cast is needed to pick which version each action name
    // binds.
    schema.Action("PlayOneShot", static_cast<void (Self::*)(Ref<AudioClip>)>(&Self::PlayOneShot));
    schema.Action("PlayOneShotAtVolume", static_cast<void (Self::*)(const ScaledOneShot&)>(&Self::PlayOneShot));
}

void PitchRampSoundPlayer::PlayOneShot(Ref<AudioClip> clip, float volumeScale)
{
    // Checked before any state changes, so a failed call neither raises the pitch nor restarts the
    // quiet time.
    if (!audioSource || !clip) {
        Log::Warning("{} needs a source and a clip", DebugName());
        return;
    }
    returning = false;
    idleTimer = 0;
    // The step is added before playing, so with the defaults the first sound is already at 1.05,
    // the next at 1.10, and from about the twentieth on the pitch stays at 2. After a slide down
    // to 1.30 the next sound plays at 1.35. With the ramp off, each play sets the pitch back to 1.
    currentPitch = rampPitch ? std::min(currentPitch + pitchStep, maxPitch) : 1;
    audioSource->pitch = currentPitch;
    audioSource->PlayOneShot(clip, volumeScale);
}

void PitchRampSoundPlayer::ResetPitch()
{
    currentPitch = 1;
    idleTimer = 0;
    returning = false;
    // Writes to the source at once, while the slide in Update changes only currentPitch, which
    // reaches the source with the next play.
    if (audioSource)
        audioSource->pitch = 1;
}

void PitchRampSoundPlayer::Start()
{
    // A source set in content or through SetAudioSource before this point is kept.
    if (!audioSource)
        audioSource = GetComponent<AudioSource>();
}

void PitchRampSoundPlayer::Update()
{
    if (!rampPitch)
        return;
    idleTimer += Time::DeltaTime();
    if (idleTimer < idleDelay || currentPitch <= 1)
        return;
    // The starting pitch is taken once for each slide. Taking it every frame would interpolate
    // from an already lowered value and distort the fall.
    if (!returning) {
        returnStartPitch = currentPitch;
        returnElapsed = 0;
    }
    returnElapsed += Time::DeltaTime();
    currentPitch = std::max(1.0f, Mathf::Lerp(returnStartPitch, 1, Mathf::Progress(returnElapsed, returnDuration)));
    // Reaching 1 ends the slide, and the next one will take a new starting pitch.
    returning = currentPitch > 1;
}

}  // namespace cw
