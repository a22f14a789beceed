/*
 * Gathers what shaders need to know about one view: the camera, the ambient light and fog, the sun
 * with its shadow projection, and the nearest point lights. The constructor fills it in one go
 * from the camera, the current atmosphere and the active lights. Spare w components carry extra
 * numbers, such as the time, the texel size and the shadow strength. Colours are converted to
 * linear light before they are scaled.
 */
#include "platform/rendering/device/view_uniforms.h"

#include "platform/rendering/camera.h"
#include "platform/rendering/device/frustum.h"
#include "platform/rendering/environment.h"
#include "platform/rendering/light.h"

namespace cw {
namespace {

/// Full daylight, in linear light. Shade is cool and the light thrown back by the ground is warm; with a sun of
/// intensity 1, a face turned to it shows its own colour.
constexpr Vector3 SkyLight{0.46f, 0.52f, 0.64f};
constexpr Vector3 EquatorLight{0.49f, 0.50f, 0.55f};
constexpr Vector3 GroundLight{0.40f, 0.39f, 0.34f};
// Adds up with SkyLight to 1.06 in each channel, so changing one of them alone tints white
// surfaces that get both in full.
constexpr Vector3 SunLight{0.60f, 0.54f, 0.42f};

/// Metres along the sun's rays, either side of the shadowed area, within which things cast shadows.
constexpr float ShadowDepth = 90;

Vector3 ToLinear(Color color)
{
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

Vector4 With(Vector3 v, float w = 0)
{
    return {v.x, v.y, v.z, w};
}

float Brightness(const Light& light)
{
    return (light.color.r + light.color.g + light.color.b) * light.intensity;
}

const Light* BrightestDirectionalLight()
{
    const Light* brightest = nullptr;
    // Starting from 0 passes over lights that give nothing, and a tie keeps the earlier light.
    for (const Light* light : Light::AllActive())
        if (light->type == LightType::Directional && Brightness(*light) > (brightest ? Brightness(*brightest) : 0))
            brightest = light;
    return brightest;
}

/// A box along the sun's rays around `centre`. It moves by whole texels, or the edges of shadows would crawl.
Matrix4x4 ShadowProjection(Vector3 sunForward, Vector3 centre, float radius, float texel)
{
    const Quaternion toSun = Quaternion::LookRotation(sunForward).Inverse();
    Vector3 offset = toSun * centre;
    // With a texel of 0.5, 3.3 becomes 3.5. Depth along the rays is not rounded, as it does not
    // shift the texel grid.
    offset.x = Mathf::Round(offset.x / texel) * texel;
    offset.y = Mathf::Round(offset.y / texel) * texel;
    return Matrix4x4::TRS({}, {}, {1 / radius, 1 / radius, 1 / ShadowDepth}) *
           Matrix4x4::TRS(-offset, toSun, Vector3::One);
}

}  // namespace

// The projection is set first because SetPointLights culls with it.
ViewUniforms::ViewUniforms(const Camera& camera, int shadowMapSize) : viewProjection(camera.WorldToClip())
{
    const Transform& eye = *camera.transform;
    cameraPosition = With(eye.Position(), Time::UnscaledNow());
    // Scaled by the half view, so that forward + x * right + y * up points through the picture for
    // x and y from -1 to 1.
    cameraRight = With(eye.Right() * camera.HalfView().x);
    cameraUp = With(eye.Up() * camera.HalfView().y);
    cameraForward = With(eye.Forward());
    SetAtmosphere();
    SetSun(camera, shadowMapSize);
    SetPointLights(camera);
}

int ViewUniforms::PointLightCount() const
{
    // A filled slot has a w of 1 / range², which is above zero, so unused slots must not have a
    // positive w.
    return static_cast<int>(std::ranges::count_if(pointLightPosition, [](Vector4 lamp) { return lamp.w > 0; }));
}

void ViewUniforms::SetAtmosphere()
{
    const Atmosphere& air = Environment::Current();
    // The brightest channel of the ambient sky serves as the measure of day, from 0 to 1.
    const float daylight = Mathf::Clamp01(std::max({air.ambientSky.r, air.ambientSky.g, air.ambientSky.b}));
    const auto ambient = [&](Color color, Vector3 fullLight) {
        // Night glow fades out as day comes and is spread like the blue of full light: the ground
        // gets 0.34 / 0.64 of what the sky gets. The ambient intensity does not scale it.
        const Vector3 glow = ToLinear(air.nightGlow) * (fullLight.z / SkyLight.z * (1 - daylight));
        return With(Vector3::Scale(ToLinear(color), fullLight) * air.ambientIntensity + glow);
    };
    ambientSky = ambient(air.ambientSky, SkyLight);
    ambientEquator = ambient(air.ambientEquator, EquatorLight);
    ambientGround = ambient(air.ambientGround, GroundLight);
    // w falls to 0 once daylight reaches a third; at 0.1 it is 0.7.
    skyZenith = With(ToLinear(Color::Lerp(air.nightZenith, air.zenith, daylight)), Mathf::Clamp01(1 - 3 * daylight));
    skyHorizon = With(ToLinear(Color::Lerp(air.nightHorizon, air.horizon, daylight)));
    // Holds the inverse of the fog's length: 50 to 250 metres gives 0.005. A length of at least 1
    // keeps it finite.
    fog = {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 1.0f), Mathf::Clamp01(air.fogDensity), 0};
}

void ViewUniforms::SetSun(const Camera& camera, int shadowMapSize)
{
    const Light* sun = BrightestDirectionalLight();
    if (!sun)
        return;

    // The area starts a little behind the camera, so that shadows at the player's feet do not fade out.
    const float distance = Environment::Current().shadowDistance;
    // A distance of 100 gives a radius of 62 and a centre 38 metres ahead, so the area runs from
    // 24 metres behind to 100 ahead. The minimum keeps the divisions by radius and texel valid
    // when shadows are off.
    const float radius = std::max(distance, 1.0f) * 0.62f;
    const Vector3 centre = camera.transform->Position() + camera.transform->Forward() * (distance - radius);
    const float texel = 2 * radius / static_cast<float>(shadowMapSize);
    const float shadowStrength = distance > 0 ? Mathf::Clamp01(sun->shadowStrength) : 0;

    sunDirection = With(-sun->transform->Forward(), texel);
    sunColor = With(Vector3::Scale(ToLinear(sun->color), SunLight) * sun->intensity, shadowStrength);
    shadowProjection = ShadowProjection(sun->transform->Forward(), centre, radius, texel);
}

void ViewUniforms::SetPointLights(const Camera& camera)
{
    const Frustum view(viewProjection);
    std::vector<const Light*> lamps;
    for (const Light* light : Light::AllActive()) {
        const bool shines = light->type == LightType::Point && light->range > VectorEpsilon && Brightness(*light) > 0;
        // Tests the box around the light's reach, so a lamp out of view still counts if its light
        // may enter.
        if (shines && view.Touches({light->transform->Position(), Vector3::One * light->range}))
            lamps.push_back(light);
    }
    // Sorts by distance to the edge of the light's reach, which is negative inside it. A lamp 20
    // metres off with range 15 scores 5 and comes before one 8 metres off with range 2, which
    // scores 6.
    std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
        return Vector3::Distance(lamp->transform->Position(), camera.transform->Position()) - lamp->range;
    });

    // Lamps beyond the limit are left out, which is why the sort comes first.
    for (size_t i = 0; i < std::min<size_t>(lamps.size(), MaxPointLights); ++i) {
        pointLightPosition[i] = With(lamps[i]->transform->Position(), 1 / (lamps[i]->range * lamps[i]->range));
        pointLightColor[i] = With(ToLinear(lamps[i]->color) * lamps[i]->intensity);
    }
}

}  // namespace cw
