#pragma once

#include "platform/rendering/overlay.h"
#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text/glyph_atlas.h"

#include <deque>

namespace cw {

class Canvas;
class Graphic;

/// Draws the enabled canvases and sends them the pointer. Install it after graphics and input.
///
/// A free cursor reaches the screen canvases first and then those in the world. A locked one points at the middle of
/// the screen, and reaches only the world, where it takes the press of whatever it clicks from all other readers of
/// the mouse. Colliders hide world canvases behind them.
class UiSystem final : public Service<UiSystem>, private OverlaySource {
public:
    UiSystem();
    ~UiSystem();

    /// The graphic that takes the pointer at this pixel, if any.
    Ref<Graphic> GraphicAt(Vector2 screenPoint) const;

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void RoutePointer();
    Ref<Graphic> ScreenGraphicAt(Vector2 screenPoint) const;
    /// The nearest world canvas within reach, unless a collider stands in front of it.
    Ref<Graphic> WorldGraphicAt(const PointerEvent& event) const;
    static bool IsHidden(const Canvas& canvas, const Ray& ray, float distance);
    /// Back to front.
    std::vector<Canvas*> ScreenCanvases() const;
    void CollectOverlays(std::vector<const Overlay*>& collected) override;
    const Overlay& Paint(Canvas& canvas, std::size_t slot);

    // Each in the order the canvases were made. The pointer looks only at those it can work: a big yard has a sign or
    // a bar on every machine, and going through them all would cost every frame a trip to memory for each.
    std::vector<Canvas*> canvases;
    std::vector<Canvas*> screenCanvases;
    std::vector<Canvas*> pointableCanvases;  ///< In the world, with some reach.
    std::deque<Overlay> overlays;            ///< Kept from frame to frame for their memory.
    GlyphAtlas atlas;
    PointerRouter router;
    LoopSystem pointer;
};

}  // namespace cw
