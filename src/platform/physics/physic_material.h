#pragma once

#include "platform/scene/object.h"

namespace cw {

template <class T>
class Schema;

/// How a surface meets rigid bodies. Two surfaces grip by the mean (geometric) of their frictions, and bounce as the
/// bouncier one does.
class PhysicMaterial : public Asset {
public:
    static constexpr float DefaultFriction = 0.6f;

    float friction = DefaultFriction;
    float bounciness = 0;  ///< The share of its speed that a body keeps, 0..1.

    static void Describe(Schema<PhysicMaterial>& schema);
};

}  // namespace cw
