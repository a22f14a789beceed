#pragma once

#include "platform/physics/dynamics/contact_shape.h"
#include "platform/physics/rigidbody.h"

class btRigidBody;

namespace cw {

class Collider;

/// The solid colliders of a dynamic body as one shape, with the mass spread evenly through them.
class BodyShape {
public:
    /// `centre` overrides the centre of mass; it is unscaled, in the axes of the body's object.
    BodyShape(const Rigidbody& body, std::optional<btVector3> centre);

    /// From the body's object to the frame, at the centre of mass, that the solver moves.
    const btTransform& MassFrame() const { return massFrame; }
    /// True once a collider has been moved within the body.
    bool HasShifted(const Rigidbody& body) const;
    void ApplyTo(btRigidBody& target, double mass) const;
    bool IsEmpty() const { return parts.empty(); }

private:
    struct Part {
        Ref<Collider> collider;
        btTransform pose;  ///< Of the collider's object, in the body's.
        ContactShape contact;
        double volume;

        btTransform Middle() const { return pose * contact.offset; }
    };

    btVector3 CentreOfVolume() const;
    btVector3 InertiaPerKilogram() const;

    std::vector<Part> parts;
    double volume = 0;
    btTransform massFrame = btTransform::getIdentity();
    std::shared_ptr<btCollisionShape> whole;  ///< Null when a single part serves as it is.
};

}  // namespace cw
