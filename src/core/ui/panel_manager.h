#pragma once

#include "platform/scene/singleton.h"

namespace cw {

/// Shows at most one panel at a time. Kept across scene loads.
class PanelManager : public Behaviour, public Singleton<PanelManager> {
public:
    static void Describe(Schema<PanelManager>& schema);
    /// Never null: made on first use.
    static Ref<PanelManager> Instance() { return FindOrCreateInstance("Panel manager"); }

    /// Hides the current panel first, even if it is the same one. A null panel only warns.
    void Open(Ref<GameObject> panel);
    void CloseCurrent();
    Ref<GameObject> Current() const { return current; }

private:
    void Awake() override;

    Ref<GameObject> current;
};

}  // namespace cw
