#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/singleton.h"

#include <map>

namespace cw {

class Text;

/// Which key does what. Gameplay asks about an action by name, never about a key; a player's changes are stored and
/// override the authored keys. Kept across scene loads.
class KeyBindings : public Behaviour, public Singleton<KeyBindings> {
public:
    struct Binding {
        std::string action;  ///< A binding without one is ignored, but for its label.
        KeyCode key = KeyCode::None;
        Ref<Text> label;  ///< Optional.

        static void Describe(Schema<Binding>& schema);
    };

    /// Call Rebuild after changing this directly. Of two bindings for one action, the later one answers.
    std::vector<Binding> bindings;

    static void Describe(Schema<KeyBindings>& schema);
    /// Never null: where no scene has provided one, an empty one is made.
    static Ref<KeyBindings> Instance();

    /// These warn and answer false for an action that is not bound.
    bool GetKey(std::string_view action) const;
    bool GetKeyDown(std::string_view action) const;
    bool GetKeyUp(std::string_view action) const;
    bool GetAction(std::string_view action) const { return GetKey(action); }
    bool GetActionDown(std::string_view action) const { return GetKeyDown(action); }
    bool GetActionUp(std::string_view action) const { return GetKeyUp(action); }

    /// None, silently, for an action that is not bound.
    KeyCode GetKeyCode(std::string_view action) const;
    bool HasBinding(std::string_view action) const { return lookup.contains(action); }

    /// Rebinds or adds the action, and stores it.
    void SetBinding(const std::string& action, KeyCode key);
    /// Rebinds an existing action only; otherwise warns and answers false.
    bool TrySetBinding(const std::string& action, KeyCode key);
    void RemoveBinding(const std::string& action);

    void Save();
    /// Forgets the stored keys. The authored ones return at the next start.
    void ResetAll();
    void LoadOverrides();
    void Rebuild();
    void RefreshLabels();

    void RebuildLookup() { Rebuild(); }
    void SaveBindings() { Save(); }
    void SaveAndRefreshLabels();

    /// What labels and prompts call the key.
    static std::string GetKeyDisplayName(KeyCode key);
    /// Puts the name of its key in the place of each "{Action}" in the text.
    std::string NameKeysIn(std::string text) const;

private:
    std::map<std::string, KeyCode, std::less<>> lookup;

    void Awake() override;
    KeyCode KeyOrWarn(std::string_view action) const;
    Binding* FindBinding(std::string_view action);
};

}  // namespace cw
