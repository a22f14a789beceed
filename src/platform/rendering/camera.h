#pragma once

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/rendering/active_list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace cw {

struct EnumDescription;

/// What a camera draws its objects over.
enum class CameraBackground {
    Sky,
    Color,
    Previous,  ///< The picture of the cameras before it: for things held in the hand, which no wall may cut.
};
EnumDescription DescribeEnum(CameraBackground);

/// Draws the scene over the whole window, looking along its transform's forward axis. Enabled ImageEffect components on
/// its object then rework the picture, in their order.
///
/// Viewport points run from (0, 0) at the lower left to (1, 1); screen points are the same in pixels. In results, z is
/// the distance ahead of the camera, negative behind it.
class Camera final : public Behaviour, public ActiveList<Camera> {
public:
    float fieldOfView = 60;  ///< Degrees from bottom to top.
    float nearClipPlane = 0.05f;
    float farClipPlane = 500;
    int depth = 0;  ///< Cameras draw in rising order of depth.
    LayerMask cullingMask = LayerMask::Everything;
    CameraBackground background = CameraBackground::Sky;
    Color backgroundColor = Color::Black;

    static void Describe(Schema<Camera>& schema);
    /// The enabled camera that the player looks through, which needs no tag: the last to draw that has a background of
    /// its own. Null when there is none.
    static Ref<Camera> Main();
    /// The main camera, then those that draw over it.
    static std::vector<Ref<Camera>> DrawOrder();

    /// Width over height.
    float Aspect() const;
    /// Half the width and height of what it sees one metre ahead.
    Vector2 HalfView() const;
    Matrix4x4 WorldToClip() const;

    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
    bool DrawsBefore(const Camera& other) const;
};

}  // namespace cw
