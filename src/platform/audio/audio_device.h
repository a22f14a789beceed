#pragma once

#include "platform/math/vector.h"

#include <memory>

namespace cw {

class AudioClip;

/// How one voice sounds at this moment.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    Vector3 direction;  ///< From the listener, in the listener's space; zero is dead centre.
};

/// What makes the noise. This base is the silent device.
class AudioDevice {
public:
    /// How many sounds can play at once. Voices are numbered from 0.
    static constexpr int VoiceCount = 32;

    virtual ~AudioDevice() = default;

    /// Cuts off whatever the voice was playing.
    virtual void Start(int /*voice*/, const AudioClip& /*clip*/, bool /*loop*/, const VoiceMix& /*mix*/) {}
    virtual void Adjust(int /*voice*/, const VoiceMix& /*mix*/) {}
    virtual void Stop(int /*voice*/) {}
};

/// The system's speakers, or the silent device if there are none.
std::unique_ptr<AudioDevice> OpenSpeakers();

}  // namespace cw
