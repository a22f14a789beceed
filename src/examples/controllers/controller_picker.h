#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// The course's panel of controllers. Picking one replaces the player with a fresh copy of its rig.
class ControllerPicker : public Behaviour {
public:
    struct Choice {
        Ref<GameObject> rig;  ///< Inactive, and standing where its copies start. Its name is the choice's title.
        std::string help;     ///< What it does, and with which keys.

        static void Describe(Schema<Choice>& schema);
    };

    std::vector<Choice> choices;  ///< The scene starts with the first.
    Ref<GameObject> panel;
    KeyCode panelKey = KeyCode::Tab;
    Ref<Transform> buttonList;
    Ref<GameObject> buttonPrefab;
    Ref<Text> titleLabel;
    Ref<Text> helpLabel;

    static void Describe(Schema<ControllerPicker>& schema);

    /// Closes the panel too. An index that is no choice is ignored.
    void Pick(int index);

private:
    void Awake() override;
    void Update() override;

    Ref<GameObject> current;
};

}  // namespace cw
