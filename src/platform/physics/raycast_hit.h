#pragma once

#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace cw {

class Collider;
template <class T>
class Schema;

/// Where a ray or a moving shape met a collider, in world space. All zero for a miss.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;   ///< On the collider.
    Vector3 normal;  ///< A ray gives the face's normal; at an edge a shape's points from the contact to its axis.
    float distance = 0;

    static void Describe(Schema<RaycastHit>& schema);
};

}  // namespace cw
