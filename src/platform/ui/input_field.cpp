/*
 * Runs an edit as a routine that starts with a press on the field and takes the typed input once a
 * frame until TakeInput says it is over. Changes go through SetText, so listeners hear of them,
 * and Show then brings the label and placeholder in line. Disabling the field ends the edit as
 * well.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "platform/ui/text/utf8.h"

namespace cw {

void InputField::Describe(Schema<InputField>& schema)
{
    schema.Field("text", &InputField::text);
    schema.Field("label", &InputField::label);
    schema.Field("placeholder", &InputField::placeholder);
    schema.Field("characterLimit", &InputField::characterLimit);
    schema.Field("digitsOnly", &InputField::digitsOnly);
    schema.Field("onValueChanged", &InputField::onValueChanged);
    schema.Field("onEndEdit", &InputField::onEndEdit);
    schema.Action("SetText", &InputField::SetText);
}

void InputField::SetText(std::string value)
{
    if (value == text)
        return;
    SetTextWithoutNotify(std::move(value));
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string value)
{
    text = std::move(value);
    Show();
}

void InputField::OnPointerDown(const PointerEvent&)
{
    // Recorded even during an edit, so that TakeInput can tell a press on this field from one
    // elsewhere, which ends the edit.
    pressedFrame = Time::FrameCount();
    if (focused)
        return;
    focused = true;
    Show();
    editing = StartRoutine(EditRoutine());
}

Routine InputField::EditRoutine()
{
    do
        co_await NextFrame{};
    while (TakeInput());
    EndEdit();
}

bool InputField::TakeInput()
{
    bool goesOn =
        !Input::GetKeyDown(KeyCode::Escape) && !(Input::GetMouseButtonDown(0) && pressedFrame != Time::FrameCount());

    // Working on code points lets backspace remove a whole one and makes the limit count them, not
    // bytes: "é" is two bytes but one letter.
    std::u32string letters = DecodeUtf8(text);
    for (const char32_t letter : DecodeUtf8(Input::InputString())) {
        if (letter == U'\n') {
            // Letters typed before the line break in the same frame are kept, and those after it
            // are dropped.
            goesOn = false;
            break;
        }
        const bool allowed = digitsOnly ? letter >= U'0' && letter <= U'9' : letter >= U' ';
        if (letter == U'\b' && !letters.empty())
            letters.pop_back();
        else if (allowed && std::ssize(letters) < characterLimit)
            letters += letter;
    }
    SetText(EncodeUtf8(letters));
    return goesOn;
}

void InputField::EndEdit()
{
    // Makes a second call do nothing, so onEndEdit is raised once for each edit.
    if (!focused)
        return;
    focused = false;
    editing.Stop();
    Show();
    onEndEdit.Invoke(text);
}

void InputField::Show()
{
    if (label)
        label->text = focused ? text + "|" : text;
    if (placeholder)
        placeholder->SetActive(text.empty() && !focused);
}

}  // namespace cw
