/*
 * Turns a list of layers into 16-bit mono samples by plain arithmetic, with no state kept between
 * calls. The sound's length is worked out first and fixes the size of one float buffer; then each
 * note of each layer is added into it by an oscillator shaped by an envelope. Only the finished
 * sum is squeezed into integers, so the layers can overlap freely. The schema functions give the
 * same layer fields and wave names to the code that reads descriptions.
 */
#include "platform/audio/sound_recipe.h"

#include "platform/scene/schema.h"

#include <numbers>
#include <random>

namespace cw {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float MaxSeconds = 30;
/// Every note fades for at least this long, or its end would click.
constexpr float ReleaseSeconds = 0.006f;

// Twelve semitones double the frequency, so 440 Hz moved up by 12 gives 880 and moved down by 12
// gives 220.
float Transpose(float frequency, float semitones)
{
    return frequency * std::exp2(semitones / 12);
}

// Keeps its place in the cycle between samples, so a frequency that changes from one sample to the
// next bends the pitch without a jump in the wave.
class Oscillator {
public:
    explicit Oscillator(Waveform wave) : wave(wave) {}

    float Next(float frequency)
    {
        // The step is the part of a cycle covered by one sample. More than half a cycle cannot be
        // represented at this sample rate, hence the upper limit.
        const float step = std::clamp(frequency / SampleRate, 0.0f, 0.5f);
        phase = std::fmod(phase + step, 1.0f);
        const float angle = Tau * phase;
        switch (wave) {
        case Waveform::Sine:
            return std::sin(angle);
        case Waveform::Triangle:
            // Phase 0 gives 1, phase 0.5 gives -1, and the line climbs back to 1 as the phase
            // wraps.
            return 4 * std::abs(phase - 0.5f) - 1;
        case Waveform::Square:
            // Rounded corners here and few overtones below: the exact shapes sound harsh.
            return 0.7f * std::tanh(3 * std::sin(angle));
        case Waveform::Saw:
            return 0.6f *
                   (std::sin(angle) + std::sin(2 * angle) / 2 + std::sin(3 * angle) / 3 + std::sin(4 * angle) / 4);
        case Waveform::Bell:
            return 0.7f * std::sin(angle) + 0.2f * std::sin(2 * angle) + 0.1f * std::sin(4 * angle);
        case Waveform::Noise:
            return NextNoise(step);
        }
        return 0;
    }

private:
    Waveform wave;
    float phase = 0;
    float filtered = 0;
    /// A generator of its own, so that making a sound leaves the game's random numbers alone.
    std::minstd_rand noise;

    float NextNoise(float step)
    {
        const float white = 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
        // This is the share of the gap to the new random value that the filter closes in one
        // sample: about 0.06 for a cut-off of 440 Hz. The floor keeps the division below away from
        // zero.
        const float openness = std::max(1 - std::exp(-Tau * step), 1e-4f);
        filtered += openness * (white - filtered);
        // A narrow filter lets little through; this keeps the loudness the same at every cut-off.
        return filtered * 0.7f * std::sqrt((2 - openness) / openness);
    }
};

// With the default layer, halfway through its 0.2 seconds the attack and release are both 1 and
// the decay gives 0.5 squared, a quarter of full level. The division by the duration relies on the
// caller, whose loop makes no pass for a note of no length.
float Envelope(const SoundLayer& layer, float time)
{
    const float rise = layer.attack > 0 ? std::min(time / layer.attack, 1.0f) : 1;
    const float remaining = std::max(layer.duration - time, 0.0f);
    const float release = std::min(remaining / ReleaseSeconds, 1.0f);
    return rise * release * std::pow(remaining / layer.duration, std::max(layer.decay, 0.0f));
}

size_t ToSamples(float seconds)
{
    return static_cast<size_t>(std::clamp(seconds, 0.0f, MaxSeconds) * SampleRate);
}

void MixNote(const SoundLayer& layer, float semitones, float start, std::span<float> mix)
{
    // The sweep is a ratio, so transposed notes slide by the same interval: from 440 to 880, a
    // note 12 semitones higher runs from 880 to 1760.
    const float sweep = layer.sweepTo > 0 && layer.frequency > 0 ? layer.sweepTo / layer.frequency : 1;
    const size_t first = ToSamples(start);
    // The buffer stops at the length limit, so a note that runs past it is cut off, and one that
    // starts past it adds nothing.
    const size_t end = std::min(first + ToSamples(layer.duration), mix.size());
    // A new oscillator for each note starts at the same phase and the same noise seed, which makes
    // the result repeatable.
    Oscillator oscillator(layer.wave);
    for (size_t i = first; i < end; ++i) {
        const float time = static_cast<float>(i - first) / SampleRate;
        const float wobble = layer.vibrato * std::sin(Tau * layer.vibratoRate * time);
        const float frequency = Transpose(layer.frequency, semitones + wobble) * std::pow(sweep, time / layer.duration);
        mix[i] += layer.volume * Envelope(layer, time) * oscillator.Next(frequency);
    }
}

size_t NoteCount(const SoundLayer& layer)
{
    // A layer without notes is still struck once, at its own frequency.
    return std::max<size_t>(layer.notes.size(), 1);
}

float NoteStart(const SoundLayer& layer, size_t note)
{
    return layer.start + layer.spacing * static_cast<float>(note);
}

}  // namespace

EnumDescription DescribeEnum(Waveform)
{
    return {"Waveform",
            {{Waveform::Sine, "Sine"},
             {Waveform::Triangle, "Triangle"},
             {Waveform::Square, "Square"},
             {Waveform::Saw, "Saw"},
             {Waveform::Bell, "Bell"},
             {Waveform::Noise, "Noise"}}};
}

void SoundLayer::Describe(Schema<SoundLayer>& schema)
{
    schema.Field("wave", &SoundLayer::wave);
    schema.Field("frequency", &SoundLayer::frequency);
    schema.Field("sweepTo", &SoundLayer::sweepTo);
    schema.Field("start", &SoundLayer::start);
    schema.Field("duration", &SoundLayer::duration);
    schema.Field("attack", &SoundLayer::attack);
    schema.Field("decay", &SoundLayer::decay);
    schema.Field("volume", &SoundLayer::volume);
    schema.Field("vibrato", &SoundLayer::vibrato);
    schema.Field("vibratoRate", &SoundLayer::vibratoRate);
    schema.Field("notes", &SoundLayer::notes);
    schema.Field("spacing", &SoundLayer::spacing);
}

float SoundLength(std::span<const SoundLayer> layers)
{
    float length = 0;
    // Three notes with the default spacing and duration end at 2 * 0.08 + 0.2 = 0.36 seconds. No
    // layers give a length of 0 and so no samples.
    for (const SoundLayer& layer : layers)
        length = std::max(length, NoteStart(layer, NoteCount(layer) - 1) + layer.duration);
    return std::min(length, MaxSeconds);
}

std::vector<std::int16_t> Synthesize(std::span<const SoundLayer> layers)
{
    std::vector<float> mix(ToSamples(SoundLength(layers)));
    for (const SoundLayer& layer : layers) {
        for (size_t note = 0; note < NoteCount(layer); ++note)
            MixNote(layer, layer.notes.empty() ? 0 : layer.notes[note], NoteStart(layer, note), mix);
    }
    // The curve stays within -1 and 1, so the conversion cannot overflow: a sum of 2 becomes about
    // 0.964 of full scale.
    std::vector<std::int16_t> samples(mix.size());
    // Layers that add up to too much are squeezed, not clipped.
    std::ranges::transform(mix, samples.begin(),
                           [](float value) { return static_cast<std::int16_t>(std::tanh(value) * INT16_MAX); });
    return samples;
}

}  // namespace cw
