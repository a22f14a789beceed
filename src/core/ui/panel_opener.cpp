/*
 * Forwards button calls to the shared PanelManager, so the wiring needs no reference to it and the
 * opener keeps no record of what is open.
 */
#include "core/ui/panel_opener.h"

#include "core/ui/panel_manager.h"
#include "platform/scene/schema.h"

namespace cw {

void PanelOpener::Describe(Schema<PanelOpener>& schema)
{
    schema.Field("panel", &PanelOpener::panel);
    schema.Action("Open", &PanelOpener::Open);
    schema.Action("OpenPanel", &PanelOpener::OpenPanel);
    schema.Action("CloseCurrent", &PanelOpener::CloseCurrent);
}

void PanelOpener::Open()
{
    if (panel)
        OpenPanel(panel);
    else
        Log::Warning("'{}' has no panel to open", Name());
}

void PanelOpener::OpenPanel(Ref<GameObject> other)
{
    PanelManager::Instance()->Open(other);
}

// Closes whichever panel is current, even one that another opener showed.
void PanelOpener::CloseCurrent()
{
    PanelManager::Instance()->CloseCurrent();
}

}  // namespace cw
