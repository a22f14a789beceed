/*
 * Measures frame rates and shows them on labels. Update adds each frame to a running tally through
 * Count, and once more than pollPeriod of unscaled time has passed, Poll turns the tally into
 * rates and starts a new one. FixedUpdate merely raises a flag that Count picks up.
 */
#include "examples/props/frame_rate_readout.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void FrameRateReadout::Describe(Schema<FrameRateReadout>& schema)
{
    schema.Field("pollPeriod", &FrameRateReadout::pollPeriod);
    schema.Field("fixedRateLabel", &FrameRateReadout::fixedRateLabel);
    schema.Field("physicsRateLabel", &FrameRateReadout::physicsRateLabel);
    schema.Field("averageLabel", &FrameRateReadout::averageLabel);
    schema.Field("minimumLabel", &FrameRateReadout::minimumLabel);
    schema.Field("maximumLabel", &FrameRateReadout::maximumLabel);
    schema.Field("physicsRateChanged", &FrameRateReadout::physicsRateChanged);
    schema.Field("numberTexts", &FrameRateReadout::numberTexts);
}

std::string_view FrameRateReadout::GetNumberText(int number) const
{
    if (numberTexts.empty())
        return {};
    // With three texts, 0 to 2 have their own, while 3 and -1 both get the third.
    return number >= 0 && number < std::ssize(numberTexts) ? numberTexts[number] : numberTexts.back();
}

void FrameRateReadout::Update()
{
    Count(Time::DeltaTime());
    if (Time::UnscaledNow() - lastPoll > pollPeriod)
        Poll();
    Show(fixedRateLabel, 1 / Time::FixedDeltaTime);
}

void FrameRateReadout::Count(float dt)
{
    ++tally.frames;
    tally.frameTime += dt;
    tally.shortestFrame = std::min(tally.shortestFrame, dt);
    tally.longestFrame = std::max(tally.longestFrame, dt);

    // What a fixed step cost shows in the length of the frame after it.
    if (countNextFrame) {
        ++tally.physicsFrames;
        tally.physicsTime += dt;
    }
    // Moved on after the test above, so a fixed step that ran before frame 5 marks frame 6.
    // Several steps before one frame still mark a single frame.
    countNextFrame = std::exchange(fixedStepRan, false);
}

void FrameRateReadout::Poll()
{
    const Tally period = std::exchange(tally, {});
    lastPoll = Time::UnscaledNow();

    // Without a marked frame this is 0/0, a NaN, which Show displays as the last text.
    const float physicsRate = static_cast<float>(period.physicsFrames) / period.physicsTime;
    Show(averageLabel, static_cast<float>(period.frames) / period.frameTime);
    // The slowest frame gives the lowest rate: 0.05 s is 20 a second.
    Show(minimumLabel, 1 / period.longestFrame);
    Show(maximumLabel, 1 / period.shortestFrame);
    Show(physicsRateLabel, physicsRate);
    physicsRateChanged.Invoke(physicsRate);
}

// Infinity and NaN are sorted out before rounding, as neither has an integer value.
void FrameRateReadout::Show(Ref<Text> label, float rate) const
{
    if (label && !numberTexts.empty())
        label->text =
            std::isfinite(rate) ? GetNumberText(Mathf::RoundToInt(rate)) : std::string_view(numberTexts.back());
}

}  // namespace cw
