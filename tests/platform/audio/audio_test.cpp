/*
 * Drives the audio system against a device that records voices instead of sounding them, then
 * checks synthesized samples directly. Tests set up sources, step the application by tenths of a
 * second and read the shared map, which holds a voice from its Start until its Stop.
 */
#include "platform/assets/resources.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/register_types.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The voices that are sounding.
using Voices = std::map<int, VoiceMix>;

class RecordingDevice final : public AudioDevice {
public:
    explicit RecordingDevice(Voices& voices) : voices(voices) {}

    void Start(int voice, const AudioClip&, bool, const VoiceMix& mix) override
    {
        EXPECT_TRUE(voices.emplace(voice, mix).second);
    }
    void Adjust(int voice, const VoiceMix& mix) override { voices.at(voice) = mix; }
    void Stop(int voice) override { voices.erase(voice); }

private:
    Voices& voices;
};

class Audio : public testing::Test {
protected:
    // Declared before the application in order to outlive it: members are destroyed in reverse
    // order, and the device holds a reference to this map.
    Voices voices;
    AudioClip oneSecond;
    Application application{{}, 1};

    Audio()
    {
        RegisterAudioTypes();
        oneSecond.layers = {{.duration = 1}};
        application.Install<AudioSystem>(std::make_unique<RecordingDevice>(voices));
    }

    static Ref<AudioSource> MakeSource() { return GameObject::Create("Source")->AddComponent<AudioSource>(); }

    void RunTenths(int tenths)
    {
        for (int i = 0; i < tenths; ++i)
            application.Step(0.1f);
    }
};

TEST_F(Audio, OneShotsOverlapRunAtTheirPitchWhilePausedAndDieWithTheirSource)
{
    Time::SetScale(0);
    const auto source = MakeSource();
    // At pitch 2 the one-second clip lasts 0.5 s, counted in real steps although the time scale is
    // 0. After 0.7 s both shots are over.
    source->pitch = 2;
    source->PlayOneShot(oneSecond);
    source->PlayOneShot(oneSecond);
    source->PlayOneShot(nullptr);
    RunTenths(5);
    EXPECT_THAT(voices, SizeIs(2));
    RunTenths(2);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(oneSecond);
    // This sound does not belong to the source, so it is the one voice left when the source is
    // destroyed.
    AudioSource::PlayClipAtPoint(oneSecond, {});
    RunTenths(1);
    DestroyImmediate(source->gameObject);
    EXPECT_THAT(voices, SizeIs(1));
}

TEST_F(Audio, GainFollowsDistanceAndTheMasterVolume)
{
    const auto ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    ears->transform->SetEulerAngles({0, 90, 0});
    const auto source = MakeSource();
    source->spatialBlend = 1;
    source->maxDistance = 6;
    source->transform->SetPosition({0, 0, 4});
    source->PlayOneShot(oneSecond, 0.8f);
    AudioSystem::Get().SetMasterVolume(-20);
    RunTenths(1);
    // The factors are the shot's volume, 1/4 for a distance of 4, and 0.1 for -20 decibels. The
    // listener faces +x, so a source at +z is on its left.
    EXPECT_NEAR(voices.begin()->second.gain, 0.8f * 0.25f * 0.1f, 1e-5f);
    EXPECT_THAT(voices.begin()->second.direction, IsNear(Vector3{-1, 0, 0}, 1e-4f));

    AudioSystem::Get().SetMasterVolume(-INFINITY);
    RunTenths(1);
    EXPECT_EQ(voices.begin()->second.gain, 0);
}

TEST_F(Audio, TheLoudestSoundsGetTheVoicesAndALoopReturnsAfterwards)
{
    const auto hum = MakeSource();
    hum->clip = oneSecond;
    hum->loop = true;
    hum->volume = 0.1f;
    hum->Play();
    // Playing again must not add a second voice.
    hum->Play();
    RunTenths(1);
    EXPECT_THAT(voices, SizeIs(1));

    // A hundred shots at full volume outbid the hum at 0.1, so no voice may have a gain below 1.
    // Two seconds later they have ended and the hum has a voice again.
    for (int i = 0; i < 100; ++i)
        AudioSource::PlayClip(oneSecond);
    RunTenths(1);
    EXPECT_THAT(voices, SizeIs(AudioDevice::VoiceCount));
    for (const auto& [voice, mix] : voices)
        EXPECT_EQ(mix.gain, 1);

    RunTenths(20);
    EXPECT_THAT(voices, SizeIs(1));
    hum->Stop();
    EXPECT_THAT(voices, IsEmpty());
}

TEST(Synthesis, NotesSoundAtTheirPitchOneAfterAnother)
{
    const std::vector<SoundLayer> layers{
        {.frequency = 200, .duration = 0.5f, .decay = 0, .notes = {0, 12}, .spacing = 0.5f}};
    const std::vector<std::int16_t> samples = Synthesize(layers);
    ASSERT_THAT(samples, SizeIs(SampleRate));
    std::array<int, 2> cycles{};
    // Each fall through zero counts one cycle, and 2 * i / size picks the half. Note 12 is an
    // octave up: 200 * 0.5 = 100 cycles, then 400 * 0.5 = 200.
    for (size_t i = 1; i < samples.size(); ++i)
        cycles[2 * i / samples.size()] += samples[i - 1] > 0 && samples[i] <= 0;
    EXPECT_NEAR(cycles[0], 100, 1);
    EXPECT_NEAR(cycles[1], 200, 1);
}

using ShippedSounds = GameTest;

TEST_F(ShippedSounds, AreAudibleUndistortedAndEndWithoutAClick)
{
    game.Start();
    for (const Node& entry : game.options.content->Yaml("data/sounds.yaml").Find("AudioClip")->Entries()) {
        SCOPED_TRACE(entry.key);
        const std::vector<std::int16_t> samples = Synthesize(Resources::Load<AudioClip>(entry.key)->layers);
        // The upper bound leaves headroom below the 16-bit limit of 32767, and a last sample near
        // zero avoids a jump into silence.
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(2000), testing::Lt(28000)));
        EXPECT_LT(std::abs(samples.back()), 200);
    }
}

}  // namespace
}  // namespace cw
