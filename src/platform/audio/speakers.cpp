/*
 * Plays clips through OpenAL, with one OpenAL source for each voice number. Opening tries the
 * default device, then a context, then making it current; if a step fails, the caller gets the
 * base device instead and a warning is logged. Starting a voice looks up its clip's buffer,
 * synthesizing the samples on first use, and then sets the mix before playing. Sources, buffers,
 * context and device are released in that order.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/log.h"
#include "platform/storage/operating_system.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace cw {
namespace {

struct DeviceCloser {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct ContextDestroyer {
    void operator()(ALCcontext* context) const
    {
        // A context has to stop being current before it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

using Device = std::unique_ptr<ALCdevice, DeviceCloser>;
using Context = std::unique_ptr<ALCcontext, ContextDestroyer>;

class Speakers final : public AudioDevice {
public:
    /// The context must be current.
    Speakers(Device device, Context context) : device(std::move(device)), context(std::move(context))
    {
        // Distance is in the gain already; a voice's position only pans it.
        alDistanceModel(AL_NONE);
        alGenSources(VoiceCount, voices.data());
        // Positions are read relative to the listener, so the listener itself never has to be
        // moved here.
        for (const ALuint voice : voices)
            alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ~Speakers() override
    {
        // Sources go first, because OpenAL refuses to delete a buffer that a source still uses.
        alDeleteSources(VoiceCount, voices.data());
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
    }

    void Start(int voice, const AudioClip& clip, bool loop, const VoiceMix& mix) override
    {
        // OpenAL does not accept a new buffer on a source that is playing.
        Stop(voice);
        alSourcei(voices[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcei(voices[voice], AL_LOOPING, loop);
        Adjust(voice, mix);
        alSourcePlay(voices[voice]);
    }

    void Adjust(int voice, const VoiceMix& mix) override
    {
        alSourcef(voices[voice], AL_GAIN, mix.gain);
        alSourcef(voices[voice], AL_PITCH, mix.pitch);
        // The library's listener looks down -z. A weak direction is pulled towards the front.
        const float frontBias = 1 - mix.direction.Magnitude();
        // With no direction the bias is 1 and the voice sits at (0, 0, -1), straight ahead; at
        // full length the bias is 0 and the direction stands as it is.
        alSource3f(voices[voice], AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z - frontBias);
    }

    void Stop(int voice) override { alSourceStop(voices[voice]); }

private:
    ALuint BufferOf(const AudioClip& clip)
    {
        // The insertion tells whether this clip is new, so each clip is synthesized once and later
        // starts reuse its buffer.
        const auto [entry, isNew] = buffers.try_emplace(clip.InstanceId());
        if (isNew) {
            const std::vector<std::int16_t> samples = Synthesize(clip.layers);
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), SampleRate);
        }
        return entry->second;
    }

    // Members are destroyed in reverse order, so the device must stay declared before the context
    // that was made from it.
    Device device;
    Context context;
    std::array<ALuint, VoiceCount> voices{};
    std::map<ObjectId, ALuint> buffers;
};

Device OpenDefaultDevice()
{
    // Without a device the sound libraries print a page of errors, which only someone who asked for their log wants.
    std::optional<StandardErrorMute> mute;
    if (!std::getenv("ALSOFT_LOGLEVEL"))
        mute.emplace();
    // The mute lasts until the function returns, so it covers the whole of the opening.
    return Device(alcOpenDevice(nullptr));
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers()
{
    Device device = OpenDefaultDevice();
    Context context(device ? alcCreateContext(device.get(), nullptr) : nullptr);
    // The constructor of Speakers already makes OpenAL calls, which need a current context.
    if (context && alcMakeContextCurrent(context.get()))
        return std::make_unique<Speakers>(std::move(device), std::move(context));
    Log::Warning("No sound device was found, so the game will be silent.");
    return std::make_unique<AudioDevice>();
}

}  // namespace cw
