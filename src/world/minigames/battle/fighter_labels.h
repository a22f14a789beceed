#pragma once

#include "platform/scene/log.h"

/// How a fighter's numbers are written, alike on the adoption card and in the points shop.
namespace cw::FighterLabels {

inline std::string Health(float value)
{
    return Format("Health {:.0f}", value);
}

inline std::string Attack(float value)
{
    return Format("Attack {:.1f}", value);
}

inline std::string Chance(float percent)
{
    return Format("Extra turn {:.0f}%", percent);
}

inline std::string Move(std::string_view name, float power)
{
    return Format("{} x{:.1f}", name, power);
}

}  // namespace cw::FighterLabels
