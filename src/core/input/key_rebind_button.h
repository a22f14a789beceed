#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Shows an action's key and rebinds it. The bindings outlive the menu, so they cannot hold its labels themselves.
class KeyRebindButton : public Behaviour {
public:
    std::string action;
    Ref<Text> keyLabel;
    Ref<GameObject> prompt;  ///< Shown while the key is awaited. It should cover the screen, so a click only binds.

    static void Describe(Schema<KeyRebindButton>& schema);

    void Rebind();

private:
    void Start() override;
    void Refresh();
};

}  // namespace cw
