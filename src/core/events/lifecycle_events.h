#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Lets content wire something to the start of a scene, or to a panel's opening and closing.
class LifecycleEvents : public Behaviour {
public:
    Event<> onStart;
    Event<> onEnable;
    Event<> onDisable;  ///< Not when the scene is left: its listeners' targets may be gone by then.

    static void Describe(Schema<LifecycleEvents>& schema);

private:
    void Start() override { onStart.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override;
};

}  // namespace cw
