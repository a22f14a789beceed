#pragma once

#include "platform/math/color.h"
#include "platform/rendering/active_list.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// The sky, the light that comes from it, and the haze of distance. The defaults are a summer day.
struct Atmosphere {
    /// Light on faces that look up, sideways and down; white is full daylight. The sky follows `ambientSky`: as that
    /// goes to black, night falls.
    Color ambientSky = Color::White;
    Color ambientEquator = Color::White;
    Color ambientGround = Color::White;
    float ambientIntensity = 1;
    Color nightGlow{0.2f, 0.23f, 0.36f};  ///< The ambient light that is left in the darkest night.

    Color zenith{0.29f, 0.58f, 0.95f};
    Color horizon{0.8f, 0.91f, 0.98f};
    Color nightZenith{0.02f, 0.03f, 0.11f};
    Color nightHorizon{0.09f, 0.12f, 0.25f};

    float fogStart = 30;        ///< Metres.
    float fogEnd = 260;         ///< Metres at which the fog is thickest.
    float fogDensity = 0.8f;    ///< How much of the horizon's colour it then mixes in.
    float shadowDistance = 45;  ///< Metres from the camera. Shorter is sharper.
};

/// Sets the atmosphere of the scene it is in.
class Environment final : public Behaviour, public Atmosphere, public ActiveList<Environment> {
public:
    static void Describe(Schema<Environment>& schema);

    /// That of the enabled Environment. A scene without one has a default atmosphere, which can be changed too.
    static Atmosphere& Current();

    /// Sets all three ambient colours: 0 is night and 1 full day.
    void SetDaylight(float level) { ambientSky = ambientEquator = ambientGround = {level, level, level}; }

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace cw
