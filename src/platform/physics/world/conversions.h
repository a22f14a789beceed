/*
 * Converts positions and rotations between the engine's float types and Bullet's, and compares the
 * engine's types component by component without tolerance.
 */
#pragma once

#include "platform/math/quaternion.h"

#include <LinearMath/btTransform.h>

namespace cw {

inline btVector3 Widen(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform Widen(Vector3 position, Quaternion rotation)
{
    // A rotation of all zeros has no length to divide by when Bullet builds its matrix, so it
    // becomes the identity. Other lengths pass through unchanged.
    const btQuaternion turn(rotation.x, rotation.y, rotation.z, rotation.w);
    return btTransform(turn.length2() > 0 ? turn : btQuaternion::getIdentity(), Widen(position));
}

inline Vector3 Narrow(const btVector3& vector)
{
    return {static_cast<float>(vector.x()), static_cast<float>(vector.y()), static_cast<float>(vector.z())};
}

inline Quaternion Narrow(const btQuaternion& turn)
{
    return {static_cast<float>(turn.x()), static_cast<float>(turn.y()), static_cast<float>(turn.z()),
            static_cast<float>(turn.w())};
}

// The math types' own == forgives small differences, which would add up in something that creeps.

inline bool Identical(Vector3 a, Vector3 b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline bool Identical(Quaternion a, Quaternion b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace cw
