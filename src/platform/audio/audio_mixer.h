#pragma once

#include "platform/scene/object.h"

namespace cw {

/// The handle on the volume of everything. Content ships one, named "master".
class AudioMixer : public Asset {
public:
    /// Decibels: 0 is full volume, -80 silence.
    float MasterVolume() const;
    void SetMasterVolume(float decibels);
};

}  // namespace cw
