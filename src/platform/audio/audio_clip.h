#pragma once

#include "platform/audio/sound_recipe.h"
#include "platform/scene/object.h"

namespace cw {

/// A sound, given as the recipe that makes it. The shared ones are in content/data/sounds.yaml.
class AudioClip : public Asset {
public:
    std::vector<SoundLayer> layers;

    static void Describe(Schema<AudioClip>& schema);

    /// Seconds, at a pitch of 1.
    float Length() const { return SoundLength(layers); }
};

}  // namespace cw
