#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Two numbers under a caption. Changes last for the run and are not saved.
class CounterAsset : public Asset {
public:
    std::string label = "Score";
    int firstValue = 1;
    int secondValue = 4;

    static void Describe(Schema<CounterAsset>& schema);

    std::string GetText() const { return Format("{} {} : {}", label, firstValue, secondValue); }
    void Increment() { ++secondValue; }
};

/// Keeps a text in step with a CounterAsset.
class CounterLabel : public Behaviour {
public:
    Ref<Text> text;
    Ref<CounterAsset> asset;

    static void Describe(Schema<CounterLabel>& schema);

    void Refresh();

private:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
};

}  // namespace cw
