#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Plays sounds at its object. Changes to its fields apply to what it is already playing. Sounds run in real time,
/// also while the game is paused, and stop when the source is disabled or destroyed. A null clip plays nothing.
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  ///< 2 is an octave up and twice as fast.
    bool loop = false;
    bool playOnAwake = false;  ///< Plays `clip` whenever it is enabled.
    bool mute = false;
    float spatialBlend = 0;  ///< 0 is heard the same everywhere; 1 comes from where the object is.
    float minDistance = 2;   ///< Metres within which it is at full volume.
    float maxDistance = 30;  ///< Metres at which it has faded to nothing.

    static void Describe(Schema<AudioSource>& schema);

    /// Plays `clip` from its start, in place of an earlier Play.
    void Play();
    /// Plays on top of whatever is playing.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

    /// Plays a sound that needs no source, and so outlives the object that caused it.
    static void PlayClipAtPoint(Ref<AudioClip> oneShot, Vector3 position, float volume = 1);
    /// The same without a position. For wiring: `{call: AudioSource.PlayClip, with: coin}`.
    static void PlayClip(Ref<AudioClip> oneShot);

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayWiredOneShot(Ref<AudioClip> oneShot) { PlayOneShot(oneShot); }
};

}  // namespace cw
