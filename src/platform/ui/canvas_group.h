#pragma once

#include "platform/ui/ui_element.h"

namespace cw {

/// Fades its object and all descendants together, or lets the pointer through them.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    static void Describe(Schema<CanvasGroup>& schema);

private:
    void Prepare(UiNode& node) override;
};

}  // namespace cw
