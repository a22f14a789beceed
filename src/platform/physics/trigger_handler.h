#pragma once

namespace cw {

class Collider;

/// Implemented by a component that wants to know when a trigger and another collider start or stop overlapping.
///
/// Both sides are told after the physics step, on the collider's object and on that of its rigid body. Neither needs
/// a rigid body. When one collider is disabled or destroyed, the other side hears of the exit at once.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerHandler() = default;
};

}  // namespace cw
