#pragma once

#include "platform/physics/world/scaled_shape.h"

class btCollisionObject;
class btCollisionShape;

namespace cw {

class ColliderProxy;

/// A collider's shape as the solver takes it. It stays valid after the collider has changed or gone.
struct ContactShape {
    enum class Role { Obstacle, Body };

    btCollisionShape* shape = nullptr;
    btTransform offset = btTransform::getIdentity();  ///< From the collider's object to the middle of `shape`.
    std::shared_ptr<const void> storage;

    /// `collider` must have a shape. A body's is always convex.
    static ContactShape Of(const ScaledShape& collider, Role role);
};

/// Gives a solver object the layer and the material of a collider.
void CopySurface(const ColliderProxy& from, btCollisionObject& to);

}  // namespace cw
