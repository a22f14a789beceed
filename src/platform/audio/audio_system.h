#pragma once

#include "platform/audio/audio_device.h"
#include "platform/scene/event.h"
#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"

#include <optional>

namespace cw {

class AudioSource;

/// One playing of a clip.
struct Sound {
    Ref<AudioClip> clip;
    Ref<AudioSource> source;          ///< Optional. It gives volume, pitch and place.
    std::optional<Vector3> position;  ///< The place of a sound without a source.
    float volume = 1;
    bool isMain = false;  ///< The source's own clip, not a one-shot.
    bool loop = false;
};

/// Keeps track of what is playing, by the frame clock, so the game behaves the same with and without speakers.
/// The loudest sounds get the device's voices; a loop that has none waits for one.
class AudioSystem : public Service<AudioSystem> {
public:
    /// Raised for every sound that starts. Tests listen here.
    Event<Ref<AudioClip>> started;

    explicit AudioSystem(std::unique_ptr<AudioDevice> device);

    void Play(const Sound& sound);
    void StopMainSound(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// Decibels, from -80 (silence) to 0.
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float decibels);

private:
    static constexpr int NoVoice = -1;

    struct Playing {
        Sound sound;
        float remaining = 0;  ///< Seconds of the clip.
        VoiceMix mix;
        int voice = NoVoice;
        bool isNew = true;
    };

    void Update();
    VoiceMix Mix(const Sound& sound) const;
    void AssignVoices();
    void ReleaseVoice(Playing& entry);
    void StopIf(const std::function<bool(const Playing&)>& shouldStop);

    std::unique_ptr<AudioDevice> device;
    std::vector<Playing> playing;
    std::vector<int> freeVoices;
    float masterVolume = 0;
    LoopSystem update{Phase::EndOfFrame, [this] { Update(); }};
};

}  // namespace cw
