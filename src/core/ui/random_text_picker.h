#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Shows one of several captions, picked when it starts and whenever wiring asks.
class RandomTextPicker : public Behaviour {
public:
    Ref<Text> caption;
    std::vector<std::string> options{"No critters were harmed. Only surprised.", "A full wheel is a happy wheel.",
                                     "They bite at night.", "Mind the belts.", "Bonk gently."};

    static void Describe(Schema<RandomTextPicker>& schema);

    void Pick();

private:
    void Start() override { Pick(); }
};

}  // namespace cw
