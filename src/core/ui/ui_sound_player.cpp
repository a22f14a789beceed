/*
 * Registers two clips and an action for each, and plays them as one-shots through one shared
 * source, so neither cuts the other off. The source must be set before an action runs.
 */
#include "core/ui/ui_sound_player.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace cw {

void UiSoundPlayer::Describe(Schema<UiSoundPlayer>& schema)
{
    schema.Field("audioSource", &UiSoundPlayer::audioSource);
    schema.Field("clipA", &UiSoundPlayer::clipA);
    schema.Field("clipB", &UiSoundPlayer::clipB);
    schema.Action("PlayA", &UiSoundPlayer::PlayA);
    schema.Action("PlayB", &UiSoundPlayer::PlayB);
}

void UiSoundPlayer::PlayA()
{
    audioSource->PlayOneShot(clipA);
}

void UiSoundPlayer::PlayB()
{
    audioSource->PlayOneShot(clipB);
}

}  // namespace cw
