/*
 * Keeps a list of playing sounds and shares the device's limited voices among them. Play only adds
 * to the list; the next Update mixes the sound and may start it. Each Update computes the mixes,
 * drops what has ended and then gives voices to the loudest. A voice number is either in
 * freeVoices or held by one entry, and ReleaseVoice is the way back.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

#include <numeric>

namespace cw {
namespace {

constexpr float SilentDecibels = -80;
constexpr float MinPitch = 0.05f;
constexpr float MaxPitch = 4;

/// The reach of a sound that has a place but no source.
constexpr float PointMinDistance = 2;
constexpr float PointMaxDistance = 40;

/// Falls with distance as sound does in the open, but bent down to reach nothing at `maxDistance`.
float Attenuation(float distance, float minDistance, float maxDistance)
{
    if (distance <= minDistance)
        return 1;
    if (distance >= maxDistance)
        return 0;
    // Past both tests maxDistance exceeds minDistance, so their difference is never zero here.
    // With limits 2 and 30, a distance of 16 gives 2/16 * 14/28 = 0.0625.
    return minDistance / distance * (maxDistance - distance) / (maxDistance - minDistance);
}

void Place(VoiceMix& mix, Vector3 position, float blend, float minDistance, float maxDistance)
{
    const Ref<AudioListener> listener = AudioListener::Current();
    if (!listener || blend <= 0)
        return;
    const Vector3 offset = position - listener->transform->Position();
    // Blend weakens the effect of distance: at 0.5, an attenuation of 0.0625 becomes a factor of
    // about 0.53. It also shortens the direction, drawing the sound toward the centre.
    mix.gain *= Mathf::Lerp(1, Attenuation(offset.Magnitude(), minDistance, maxDistance), blend);
    mix.direction = listener->transform->InverseTransformDirection(offset.Normalized()) * std::min(blend, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device(std::move(device)), freeVoices(AudioDevice::VoiceCount)
{
    std::iota(freeVoices.begin(), freeVoices.end(), 0);
}

void AudioSystem::Play(const Sound& sound)
{
    if (!sound.clip)
        return;
    // The time left is counted in seconds at pitch 1; Update scales it.
    playing.push_back({.sound = sound, .remaining = sound.clip->Length()});
    started.Invoke(sound.clip);
}

void AudioSystem::StopMainSound(const AudioSource& source)
{
    StopIf([&](const Playing& entry) { return entry.sound.isMain && entry.sound.source.Id() == source.InstanceId(); });
}

void AudioSystem::StopAll(const AudioSource& source)
{
    StopIf([&](const Playing& entry) { return entry.sound.source.Id() == source.InstanceId(); });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(playing,
                               [&](const Playing& entry) { return entry.sound.source.Id() == source.InstanceId(); });
}

void AudioSystem::SetMasterVolume(float decibels)
{
    // Limits the volume to -80 through 0, so 6 becomes 0. The comparison is false for NaN, which
    // therefore means silence.
    masterVolume = decibels > SilentDecibels ? std::min(decibels, 0.0f) : SilentDecibels;
}

void AudioSystem::Update()
{
    for (Playing& entry : playing) {
        // The mix comes first because its pitch sets how fast the time runs out: at pitch 2, a
        // tenth of a second uses up 0.2. A new sound is not charged for time before its start.
        entry.mix = Mix(entry.sound);
        if (!entry.isNew)
            entry.remaining -= Time::UnscaledDeltaTime() * entry.mix.pitch;
    }
    // This must precede AssignVoices, which dereferences the clip and can reuse the voices freed
    // here. Sounds without a voice run out as well.
    StopIf([](const Playing& entry) { return !entry.sound.clip || (!entry.sound.loop && entry.remaining <= 0); });
    AssignVoices();
}

VoiceMix AudioSystem::Mix(const Sound& sound) const
{
    // -20 decibels give a gain of 0.1. The lowest setting is made exactly 0, where the formula
    // would leave 0.0001.
    const float masterGain = masterVolume > SilentDecibels ? std::pow(10.0f, masterVolume / 20) : 0;
    VoiceMix mix{.gain = sound.volume * masterGain};
    if (const AudioSource* source = sound.source.Get()) {
        mix.gain *= source->mute ? 0 : source->volume;
        // Pitch stays above zero, or a sound's remaining time would never run out. NaN falls to
        // MinPitch.
        mix.pitch = source->pitch > MinPitch ? std::min(source->pitch, MaxPitch) : MinPitch;
        Place(mix, source->transform->Position(), source->spatialBlend, source->minDistance, source->maxDistance);
    } else if (sound.position) {
        Place(mix, *sound.position, 1, PointMinDistance, PointMaxDistance);
    }
    // NaN and negative gains become 0, which also keeps the sort in AssignVoices well ordered.
    mix.gain = mix.gain > 0 ? std::min(mix.gain, 1.0f) : 0;
    return mix;
}

void AudioSystem::AssignVoices()
{
    // The quietest entries beyond 32 give up their voices before any are handed out. Remaining
    // holders then all rank below 32, so freeVoices cannot be empty when an entry in that range
    // needs one. The stable sort keeps equally loud sounds in place, so they do not swap voices.
    if (playing.size() > AudioDevice::VoiceCount) {
        std::ranges::stable_sort(playing, std::greater{}, [](const Playing& entry) { return entry.mix.gain; });
        for (Playing& entry : std::span(playing).subspan(AudioDevice::VoiceCount))
            ReleaseVoice(entry);
    }
    // The loop visits entries without a voice too, since `isNew` has to be cleared for them all. A
    // looping sound may start in any later update, once a voice is available.
    for (size_t rank = 0; rank < playing.size(); ++rank) {
        Playing& entry = playing[rank];
        // A one-shot that missed its start stays silent: starting late would sound like a second event.
        const bool mayStart = std::exchange(entry.isNew, false) || entry.sound.loop;
        if (entry.voice != NoVoice) {
            device->Adjust(entry.voice, entry.mix);
        } else if (mayStart && rank < AudioDevice::VoiceCount) {
            entry.voice = freeVoices.back();
            freeVoices.pop_back();
            device->Start(entry.voice, *entry.sound.clip, entry.sound.loop, entry.mix);
        }
    }
}

void AudioSystem::ReleaseVoice(Playing& entry)
{
    if (entry.voice == NoVoice)
        return;
    device->Stop(entry.voice);
    // Resetting the entry's voice keeps a number from being returned twice.
    freeVoices.push_back(std::exchange(entry.voice, NoVoice));
}

void AudioSystem::StopIf(const std::function<bool(const Playing&)>& shouldStop)
{
    // Voices are released before the entries vanish, or their numbers would be lost. The predicate
    // runs twice for each entry, so it must not depend on the voice.
    for (Playing& entry : playing) {
        if (shouldStop(entry))
            ReleaseVoice(entry);
    }
    std::erase_if(playing, shouldStop);
}

}  // namespace cw
