#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// What a button calls to open or close a panel through the PanelManager.
class PanelOpener : public Behaviour {
public:
    Ref<GameObject> panel;

    static void Describe(Schema<PanelOpener>& schema);

    void Open();
    void OpenPanel(Ref<GameObject> other);
    void CloseCurrent();
};

}  // namespace cw
