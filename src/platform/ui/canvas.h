#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"

#include <optional>

namespace cw {

struct EnumDescription;
struct PointerEvent;

enum class CanvasSpace { Screen, World };

EnumDescription DescribeEnum(CanvasSpace);

/// The surface that its object and that object's descendants are laid out and drawn on, parents first.
///
/// A screen canvas covers the window and is scaled so that at least 1280 by 720 units fit. A world canvas is centred
/// on its object and read looking along the object's z axis; from behind it is neither seen nor hit.
class Canvas final : public Behaviour {
public:
    struct SurfaceHit {
        Vector2 point;       ///< In surface coordinates (see UiNode), perhaps outside the canvas.
        float distance = 0;  ///< Metres along the pointer's ray; 0 on the screen.
    };

    static constexpr Vector2 ReferenceSize{1280, 720};

    CanvasSpace space = CanvasSpace::Screen;  ///< Read as the canvas is switched on, like `reach`.
    int sortOrder = 0;                        ///< Higher screen canvases are in front; of equal ones, the later made.

    // For world canvases.
    Vector2 size{400, 200};
    float unitsPerMetre = 200;
    bool faceCamera = false;
    float reach = 0;          ///< Metres within which the pointer works it. 0 for a sign that is only read.
    float drawDistance = 60;  ///< Metres.

    static void Describe(Schema<Canvas>& schema);

    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();

    /// In canvas units, with the middle as origin.
    Rect GetRect() const;
    /// For a world canvas.
    Matrix4x4 SurfaceToWorld() const;
    /// Where the pointer meets the canvas's plane. Nothing when it points away or is behind it.
    std::optional<SurfaceHit> Intersect(const PointerEvent& event) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cw
