/*
 * Turns keys into short labels and writes them into prompts, or takes them out again. Labels come
 * from the table first, then from the key bindings or the key code's own name.
 */
#include "interaction/interactables/key_label.h"

#include "core/input/key_bindings.h"

namespace cw::KeyLabel {
namespace {

constexpr std::pair<KeyCode, std::string_view> ShortLabels[] = {
    {KeyCode::None, "Unbound"},        {KeyCode::RightShift, "R-Shift"}, {KeyCode::LeftShift, "L-Shift"},
    {KeyCode::RightControl, "R-Ctrl"}, {KeyCode::LeftControl, "L-Ctrl"}, {KeyCode::RightAlt, "R-Alt"},
    {KeyCode::LeftAlt, "L-Alt"},       {KeyCode::Mouse0, "LMB"},         {KeyCode::Mouse1, "RMB"},
    {KeyCode::Mouse2, "MMB"}};

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    // For blank text the search gives npos, the largest size, so min removes everything; below,
    // npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(space)));
    return text.substr(0, text.find_last_not_of(space) + 1);
}

}  // namespace

std::string Short(KeyCode key)
{
    for (const auto& [labelled, label] : ShortLabels)
        if (labelled == key)
            return std::string(label);
    const bool sharedLabel =
        key == KeyCode::Tab || key == KeyCode::Return || key == KeyCode::Escape || key == KeyCode::Space;
    return sharedLabel ? KeyBindings::GetKeyDisplayName(key) : std::string(KeyCodeName(key));
}

std::string Append(std::string_view prompt, std::string_view label)
{
    return Format("{} [{}]", prompt, label);
}

std::string AppendAction(std::string_view prompt, const std::string& action)
{
    // An action bound to no key reads like "Use [Unbound]".
    return Append(prompt, Short(KeyBindings::Instance()->GetKeyCode(action)));
}

std::string Hint(std::string_view text, KeyCode key)
{
    return Format("{} ({})", text, Short(key));
}

std::string Fill(std::string text, std::string_view label)
{
    // The search resumes behind the inserted label, so a label that itself contains the
    // placeholder cannot make this loop forever.
    for (auto at = text.find(Placeholder); at != std::string::npos; at = text.find(Placeholder, at + label.size()))
        text.replace(at, Placeholder.size(), label);
    return text;
}

std::string_view Strip(std::string_view prompt)
{
    prompt = Trim(prompt);
    // "[E] Open [F]" loses its last bracket here and its first one below, leaving "Open".
    if (prompt.ends_with(']'))
        prompt = prompt.substr(0, prompt.rfind('['));
    // Without a closing bracket, npos + 1 is 0 and nothing is removed.
    if (prompt.starts_with('['))
        prompt.remove_prefix(prompt.find(']') + 1);
    return Trim(prompt);
}

}  // namespace cw::KeyLabel
