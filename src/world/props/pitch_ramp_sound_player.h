#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;
class AudioSource;

/// Plays sounds a little higher each time they follow one another quickly. The pitch falls back in the quiet after.
class PitchRampSoundPlayer : public Behaviour {
public:
    Ref<AudioSource> audioSource;  ///< The one on the same object, when not set.
    bool rampPitch = true;
    float pitchStep = 0.05f;
    float maxPitch = 2;
    float idleDelay = 0.5f;    ///< Quiet seconds before the fall begins.
    float returnDuration = 5;  ///< Seconds that the fall takes.

    /// A clip with a loudness, so that content can wire the two-argument PlayOneShot.
    struct ScaledOneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1;

        static void Describe(Schema<ScaledOneShot>& schema);
    };

    static void Describe(Schema<PitchRampSoundPlayer>& schema);
    float CurrentPitch() const { return currentPitch; }
    void SetAudioSource(Ref<AudioSource> source) { audioSource = source; }

    void PlayOneShot(Ref<AudioClip> clip) { PlayOneShot(clip, 1); }
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale);
    void PlayOneShot(const ScaledOneShot& shot) { PlayOneShot(shot.clip, shot.volumeScale); }
    void ResetPitch();

private:
    void Start() override;
    void Update() override;

    float currentPitch = 1;
    float idleTimer = 0;
    bool returning = false;
    float returnStartPitch = 1;
    float returnElapsed = 0;
};

}  // namespace cw
