/*
 * Swaps panels by remembering the shown one in `current`, which opening and closing must both keep
 * up to date.
 */
#include "core/ui/panel_manager.h"

#include "platform/scene/schema.h"

namespace cw {

void PanelManager::Describe(Schema<PanelManager>& schema)
{
    schema.Action("Open", &PanelManager::Open);
    schema.Action("CloseCurrent", &PanelManager::CloseCurrent);
}

void PanelManager::Awake()
{
    (void)ClaimPersistentInstance();
}

void PanelManager::Open(Ref<GameObject> panel)
{
    if (!panel) {
        Log::Warning("There is no panel to open");
        return;
    }
    if (current)
        current->SetActive(false);
    // Comes after the hiding, so that reopening the current panel leaves it active; the other
    // order would leave it hidden.
    panel->SetActive(true);
    current = panel;
    Log::Info("Opened the panel '{}'", panel->Name());
}

void PanelManager::CloseCurrent()
{
    if (!current)
        return;
    current->SetActive(false);
    Log::Info("Closed the current panel");
    current = nullptr;
}

}  // namespace cw
