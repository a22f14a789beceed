#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class ConveyorInputPort;
class ConveyorOutputPort;

enum class ConveyorToolMode;

/// Marks the ports of its machine that the belt tool could use next. A missing port counts as free.
class ConveyorToolPromptSwitcher : public Behaviour {
public:
    std::vector<Ref<GameObject>> inputPrompts;
    std::vector<Ref<GameObject>> outputPrompts;
    Ref<ConveyorInputPort> inputPort;
    Ref<ConveyorOutputPort> outputPort;

    static void Describe(Schema<ConveyorToolPromptSwitcher>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnModeChanged(ConveyorToolMode mode);
};

}  // namespace cw
