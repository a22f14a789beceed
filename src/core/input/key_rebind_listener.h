#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/singleton.h"

namespace cw {

/// Waits for the next key or mouse button and binds it to an action. Kept across scene loads.
///
/// Escape cancels. Within a group, whose actions are in use at the same time, a key that another action has is swapped
/// with it, and a key that the game reads for itself is refused, while listening goes on; each outcome is told through
/// onNote in words that name the keys and the actions.
class KeyRebindListener : public Behaviour, public Singleton<KeyRebindListener> {
public:
    /// Actions used at the same time, and the keys that the game reads for itself meanwhile.
    struct Group {
        std::vector<std::string> actions;
        std::vector<KeyCode> fixedKeys;

        static void Describe(Schema<Group>& schema);
    };

    std::vector<Group> groups;  ///< An action in none takes any key but Escape.
    Event<> onListenStart;
    Event<> onListenStop;  ///< Where a screen refreshes the keys that it shows.
    Event<std::string> onNote;

    static void Describe(Schema<KeyRebindListener>& schema);
    /// Never null: made on first use.
    static Ref<KeyRebindListener> Instance() { return FindOrCreateInstance("Key rebind listener"); }

    /// Replaces an action that is already pending. There is no time limit.
    void StartListening(std::string action);
    void StopListening();

    bool IsListening() const { return isListening; }
    const std::string& PendingAction() const { return pendingAction; }

private:
    void Awake() override;
    void Update() override;
    const Group* GroupOf(std::string_view action) const;
    /// The action in the group of the pending one that has the key, or an empty text.
    std::string HolderOf(KeyCode key) const;
    void Bind(KeyCode key);
    void Note(std::string note);

    bool isListening = false;
    std::string pendingAction;
};

}  // namespace cw
