#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Shows how many frames a second the game runs at. Every label is optional.
class FrameRateReadout : public Behaviour {
public:
    float pollPeriod = 1;        ///< Real seconds between updates.
    Ref<Text> fixedRateLabel;    ///< Fixed steps per second.
    Ref<Text> physicsRateLabel;  ///< The rate of just those frames that had to take a fixed step.
    Ref<Text> averageLabel;
    Ref<Text> minimumLabel;
    Ref<Text> maximumLabel;
    Event<float> physicsRateChanged;
    /// The text of each whole rate. The last one also stands for every rate that has none.
    std::vector<std::string> numberTexts;

    static void Describe(Schema<FrameRateReadout>& schema);

    /// Empty when there are no texts.
    std::string_view GetNumberText(int number) const;

private:
    struct Tally {
        int frames = 0;
        float frameTime = 0;
        int physicsFrames = 0;
        float physicsTime = 0;
        float shortestFrame = Mathf::Infinity;
        float longestFrame = -Mathf::Infinity;
    };

    void FixedUpdate() override { fixedStepRan = true; }
    void Update() override;
    void Count(float dt);
    void Poll();
    void Show(Ref<Text> label, float rate) const;

    Tally tally;
    bool fixedStepRan = false;
    bool countNextFrame = false;
    float lastPoll = 0;
};

}  // namespace cw
