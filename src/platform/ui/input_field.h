#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_events.h"

namespace cw {

class Text;

/// One line of text that the player types after clicking it. Return, Escape or a click elsewhere ends the edit.
class InputField final : public Behaviour, public IPointerDownHandler {
public:
    Ref<Text> label;              ///< Shows the text, with a caret during an edit.
    Ref<GameObject> placeholder;  ///< Shown while the field is empty and not being edited; optional.
    int characterLimit = 64;      ///< On what is typed.
    bool digitsOnly = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    static void Describe(Schema<InputField>& schema);

    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` if the text is a different one.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnPointerDown(const PointerEvent& event) override;

    Routine EditRoutine();
    /// False when the edit is over.
    bool TakeInput();
    void EndEdit();
    void Show();

    std::string text;
    RoutineHandle editing;
    bool focused = false;
    int pressedFrame = -1;
};

}  // namespace cw
