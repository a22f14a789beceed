#pragma once

#include "platform/input/key_code.h"

#include <string>
#include <string_view>

/// How prompts name keys.
namespace cw::KeyLabel {

/// Stands for a key's label in an authored prompt.
inline constexpr std::string_view Placeholder = "{key}";

/// The short label that interactables use: "E", "L-Shift", "LMB".
std::string Short(KeyCode key);
/// "Open" and "E" give "Open [E]".
std::string Append(std::string_view prompt, std::string_view label);
/// Appends the short label of the key bound to `action`.
std::string AppendAction(std::string_view prompt, const std::string& action);
/// For a second key in a prompt, in a form that Strip leaves alone: "Take one (R)".
std::string Hint(std::string_view text, KeyCode key);
/// Puts `label` in the place of every Placeholder.
std::string Fill(std::string text, std::string_view label);
/// Trims the prompt and takes off a label at its start or its end.
std::string_view Strip(std::string_view prompt);

}  // namespace cw::KeyLabel
