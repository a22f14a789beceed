#pragma once

#include "platform/scene/singleton.h"

namespace cw {

/// Waits for the next key or mouse button and binds it to an action. Kept across scene loads.
class KeyRebindListener : public Behaviour, public Singleton<KeyRebindListener> {
public:
    Event<> onListenStart;
    Event<> onListenStop;  ///< Where a screen refreshes the keys that it shows.

    static void Describe(Schema<KeyRebindListener>& schema);
    /// Never null: made on first use.
    static Ref<KeyRebindListener> Instance() { return FindOrCreateInstance("Key rebind listener"); }

    /// Replaces an action that is already pending. There is no time limit and no key that cancels.
    void StartListening(std::string action);
    void StopListening();

    bool IsListening() const { return isListening; }
    const std::string& PendingAction() const { return pendingAction; }

private:
    void Awake() override;
    void Update() override;

    bool isListening = false;
    std::string pendingAction;
};

}  // namespace cw
