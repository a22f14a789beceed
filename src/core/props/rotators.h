#pragma once

#include "core/props/state_source.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Spins its object about an axis of its own.
class Rotator : public Behaviour {
public:
    float speed = 4;  ///< Degrees per second.
    Vector3 axis = Vector3::Up;

    static void Describe(Schema<Rotator>& schema);

private:
    void Update() override;

    /// The latest frame's turn, and what it was made from.
    Quaternion step;
    float stepAngle = std::numeric_limits<float>::quiet_NaN();
    Vector3 stepAxis;
};

/// Spins its object while a machine is working.
class StateRotator : public Behaviour {
public:
    Vector3 axis;
    float speed = 0;  ///< Degrees per second.
    Ref<IStateSource> stateSource;

    static void Describe(Schema<StateRotator>& schema);

private:
    void Update() override;
};

}  // namespace cw
