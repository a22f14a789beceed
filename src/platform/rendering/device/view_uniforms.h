#pragma once

#include "platform/math/matrix.h"

namespace cw {

class Camera;

/// What a camera sees and how that is lit, laid out as content/shaders/include/view.glsl, which explains the members.
struct ViewUniforms {
    static constexpr int MaxPointLights = 12;

    Matrix4x4 viewProjection;
    Matrix4x4 shadowProjection;
    Vector4 cameraPosition, cameraRight, cameraUp, cameraForward;
    Vector4 sunDirection, sunColor;
    Vector4 ambientSky, ambientEquator, ambientGround;
    Vector4 skyZenith, skyHorizon, fog;
    std::array<Vector4, MaxPointLights> pointLightPosition, pointLightColor;

    /// Gathers the enabled lights and the scene's atmosphere.
    ViewUniforms(const Camera& camera, int shadowMapSize);

    bool HasShadows() const { return sunColor.w > 0; }
    void DropShadows() { sunColor.w = 0; }
    int PointLightCount() const;

private:
    void SetAtmosphere();
    void SetSun(const Camera& camera, int shadowMapSize);
    void SetPointLights(const Camera& camera);
};

}  // namespace cw
