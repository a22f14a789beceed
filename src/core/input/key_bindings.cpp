/*
 * Keeps the bindings twice: in a list that is authored and edited, and in a lookup from action to
 * key that answers the queries. Awake lays the stored keys over the authored ones and then builds
 * the lookup from the result, so that order matters. Rebinding one action updates the list, the
 * lookup and the preferences together. A direct change to the list reaches the queries only
 * through Rebuild, and the preferences only through Save. Labels change only when a refresh is
 * asked for.
 */
#include "core/input/key_bindings.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

// Only keys that need another wording belong here; the rest fall back to KeyCodeName.
constexpr std::pair<KeyCode, std::string_view> DisplayNames[] = {
    {KeyCode::Backspace, "Backspace"},   {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Enter"},          {KeyCode::Escape, "Esc"},
    {KeyCode::Space, "Space"},           {KeyCode::UpArrow, "Up"},
    {KeyCode::DownArrow, "Down"},        {KeyCode::RightArrow, "Right"},
    {KeyCode::LeftArrow, "Left"},        {KeyCode::RightShift, "Right Shift"},
    {KeyCode::LeftShift, "Left Shift"},  {KeyCode::RightControl, "Right Ctrl"},
    {KeyCode::LeftControl, "Left Ctrl"}, {KeyCode::RightAlt, "Right Alt"},
    {KeyCode::LeftAlt, "Left Alt"},      {KeyCode::Mouse0, "Left Click"},
    {KeyCode::Mouse1, "Right Click"},    {KeyCode::Mouse2, "Middle Click"},
};

// "Jump" is stored under "binding.Jump". LobbyConnection names the same prefix when it begins a
// guest's visit, so the two must change together, and a new prefix would no longer find the keys
// that players have stored.
std::string PreferenceKey(const std::string& action)
{
    return "binding." + action;
}

}  // namespace

void KeyBindings::Binding::Describe(Schema<Binding>& schema)
{
    schema.Field("action", &Binding::action);
    schema.Field("key", &Binding::key);
    schema.Field("label", &Binding::label);
}

void KeyBindings::Describe(Schema<KeyBindings>& schema)
{
    // Whatever asks for a key while waking must find these bindings, and not have an empty set made.
    schema.ExecutionOrder(-1000);
    schema.Field("bindings", &KeyBindings::bindings);
    schema.Action("RemoveBinding", &KeyBindings::RemoveBinding);
    schema.Action("Save", &KeyBindings::Save);
    schema.Action("ResetAll", &KeyBindings::ResetAll);
    schema.Action("RefreshLabels", &KeyBindings::RefreshLabels);
    schema.Action("RebuildLookup", &KeyBindings::RebuildLookup);
    schema.Action("SaveBindings", &KeyBindings::SaveBindings);
    schema.Action("SaveAndRefreshLabels", &KeyBindings::SaveAndRefreshLabels);
}

Ref<KeyBindings> KeyBindings::Instance()
{
    return FindOrCreateInstance("Key bindings");
}

void KeyBindings::Awake()
{
    // Without the claim nothing is loaded, and the lookup of this instance stays empty.
    if (!ClaimPersistentInstance())
        return;
    LoadOverrides();
    Rebuild();
}

bool KeyBindings::GetKey(std::string_view action) const
{
    return Input::GetKey(KeyOrWarn(action));
}

bool KeyBindings::GetKeyDown(std::string_view action) const
{
    return Input::GetKeyDown(KeyOrWarn(action));
}

bool KeyBindings::GetKeyUp(std::string_view action) const
{
    return Input::GetKeyUp(KeyOrWarn(action));
}

KeyCode KeyBindings::GetKeyCode(std::string_view action) const
{
    const auto found = lookup.find(action);
    return found != lookup.end() ? found->second : KeyCode::None;
}

// Warns at each call, so code that only wants to know whether an action is bound should ask
// HasBinding or GetKeyCode.
KeyCode KeyBindings::KeyOrWarn(std::string_view action) const
{
    if (const auto found = lookup.find(action); found != lookup.end())
        return found->second;
    Log::Warning("The action '{}' has no key.", action);
    return KeyCode::None;
}

// The pointer leads into the vector, so it must not be kept while bindings are added or removed.
KeyBindings::Binding* KeyBindings::FindBinding(std::string_view action)
{
    const auto found = std::ranges::find(bindings, action, &Binding::action);
    return found != bindings.end() ? &*found : nullptr;
}

void KeyBindings::SetBinding(const std::string& action, KeyCode key)
{
    // The entry is added first because TrySetBinding refuses an action that has none. It then
    // finds the new entry, and fills the lookup and the preferences for it.
    if (!FindBinding(action))
        bindings.push_back({action, key});
    TrySetBinding(action, key);
}

bool KeyBindings::TrySetBinding(const std::string& action, KeyCode key)
{
    Binding* binding = FindBinding(action);
    if (!binding) {
        Log::Warning("The action '{}' does not exist, so it cannot be rebound.", action);
        return false;
    }
    // The list serves labels and Save, the lookup serves the queries, and the preference serves
    // the next start, so all three must change.
    binding->key = key;
    lookup[action] = key;
    PlayerPrefs::SetInt(PreferenceKey(action), static_cast<int>(key));
    PlayerPrefs::Save();
    return true;
}

void KeyBindings::RemoveBinding(const std::string& action)
{
    lookup.erase(action);
    PlayerPrefs::DeleteKey(PreferenceKey(action));
    PlayerPrefs::Save();
    // The name is copied, as it may belong to one of the bindings being removed.
    std::erase_if(bindings, [name = action](const Binding& binding) { return binding.action == name; });
}

void KeyBindings::Save()
{
    for (const Binding& binding : bindings) {
        if (!binding.action.empty())
            PlayerPrefs::SetInt(PreferenceKey(binding.action), static_cast<int>(binding.key));
    }
    PlayerPrefs::Save();
}

void KeyBindings::ResetAll()
{
    for (const Binding& binding : bindings) {
        if (!binding.action.empty())
            PlayerPrefs::DeleteKey(PreferenceKey(binding.action));
    }
    PlayerPrefs::Save();
    // The list still holds the keys in use, so the lookup is rebuilt with those and not with the
    // authored ones.
    Rebuild();
}

void KeyBindings::LoadOverrides()
{
    // The binding's present key is the default, so an action with nothing stored keeps it:
    // Interact authored on E stays on E until a number is stored for it. The lookup is not
    // touched, so Rebuild has to follow.
    for (Binding& binding : bindings) {
        if (!binding.action.empty())
            binding.key =
                static_cast<KeyCode>(PlayerPrefs::GetInt(PreferenceKey(binding.action), static_cast<int>(binding.key)));
    }
}

void KeyBindings::Rebuild()
{
    // Cleared first, so that actions no longer in the list stop answering. Assignment below lets a
    // later duplicate win: Jump on Space followed by Jump on W leaves W.
    lookup.clear();
    for (const Binding& binding : bindings) {
        if (binding.action.empty())
            continue;
        lookup[binding.action] = binding.key;
        Log::Info("{} is on {}.", binding.action, GetKeyDisplayName(binding.key));
    }
    Log::Info("{} actions have keys.", lookup.size());
}

// Reads the list and not the lookup, so a binding without an action still gets its label filled.
void KeyBindings::RefreshLabels()
{
    for (const Binding& binding : bindings) {
        if (binding.label)
            binding.label->SetText(GetKeyDisplayName(binding.key));
    }
}

void KeyBindings::SaveAndRefreshLabels()
{
    Save();
    RefreshLabels();
}

// The table above is tried first. A code that has no name there or in KeyCodeName, such as a stray
// stored number, is shown as KeyCode::None is.
std::string KeyBindings::GetKeyDisplayName(KeyCode key)
{
    for (const auto& [code, name] : DisplayNames) {
        if (code == key)
            return std::string(name);
    }
    const std::string_view name = KeyCodeName(key);
    return std::string(name.empty() ? KeyCodeName(KeyCode::None) : name);
}

// With Interact on E, "Press {Interact}" becomes "Press E". A placeholder whose action is not
// bound stays as it is written, and case and spaces must match exactly.
std::string KeyBindings::NameKeysIn(std::string text) const
{
    // The key that answers for an action bound twice is the later one.
    for (const auto& [action, key] : lookup) {
        const std::string placeholder = "{" + action + "}";
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), GetKeyDisplayName(key));
    }
    return text;
}

}  // namespace cw
