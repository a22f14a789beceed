/*
 * Registers a clip's layers for reading, with a check on its length in which an empty text means
 * success.
 */
#include "platform/audio/audio_clip.h"

#include "platform/scene/schema.h"

namespace cw {

void AudioClip::Describe(Schema<AudioClip>& schema)
{
    schema.Field("layers", &AudioClip::layers);
    schema.Check([](const AudioClip& clip) -> std::string {
        return clip.Length() > 0 ? "" : "a sound needs a layer with a duration";
    });
}

}  // namespace cw
