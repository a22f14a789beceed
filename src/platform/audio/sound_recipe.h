#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace cw {

template <class T>
class Schema;
struct EnumDescription;

enum class Waveform { Sine, Triangle, Square, Saw, Bell, Noise };
EnumDescription DescribeEnum(Waveform);

/// One voice of a sound: a wave with a pitch sweep and an envelope, struck once or as a run of notes.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440;  ///< Hz. For noise, the cut-off of its low-pass filter.
    float sweepTo = 0;      ///< Hz at the end of each note; 0 holds the pitch.
    float start = 0;        ///< Seconds into the clip.
    float duration = 0.2f;  ///< Seconds for each note.
    float attack = 0.004f;  ///< Seconds of fading in.
    float decay = 2;        ///< How steeply it dies away: 0 holds, 1 is a straight line, more is a pluck.
    float volume = 0.5f;
    float vibrato = 0;         ///< Semitones either way.
    float vibratoRate = 6;     ///< Hz.
    std::vector<float> notes;  ///< Semitones above `frequency`, struck in turn. Empty is one note.
    float spacing = 0.08f;     ///< Seconds between notes.

    static void Describe(Schema<SoundLayer>& schema);
};

inline constexpr int SampleRate = 44100;

/// Seconds until the last layer has ended.
float SoundLength(std::span<const SoundLayer> layers);

/// The layers mixed to mono samples. The same layers always give the same samples.
std::vector<std::int16_t> Synthesize(std::span<const SoundLayer> layers);

}  // namespace cw
