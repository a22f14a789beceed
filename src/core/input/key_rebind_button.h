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
    Ref<Text> note;          ///< Says what became of the last key pressed for this action.
    Ref<Text> promptNote;    ///< The same on the prompt, which may hide `note`; meanwhile, how to back out.
    std::string backOutHint = "Esc keeps the old key.";

    static void Describe(Schema<KeyRebindButton>& schema);

    void Rebind();
    /// The words of the row, which say what the action does.
    std::string Title() const;

private:
    void Start() override;
    void Refresh();
    void ShowNote(const std::string& words);
};

}  // namespace cw
