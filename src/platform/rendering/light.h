#pragma once

#include "platform/math/color.h"
#include "platform/rendering/active_list.h"
#include "platform/scene/behaviour.h"

namespace cw {

struct EnumDescription;

enum class LightType {
    Directional,  ///< Shines along its transform's forward axis. Only the brightest one counts: the sun, or the moon.
    Point,        ///< A lamp. The dozen that matter most to a camera are drawn; they cast no shadows.
};
EnumDescription DescribeEnum(LightType);

class Light final : public Behaviour, public ActiveList<Light> {
public:
    LightType type = LightType::Point;
    Color color = Color::White;
    float intensity = 1;
    float range = 8;           ///< Metres at which a lamp's light has faded to nothing.
    float shadowStrength = 1;  ///< Of a directional light; 0 for no shadows.

    static void Describe(Schema<Light>& schema);

    void SetIntensity(float value) { intensity = value; }

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace cw
