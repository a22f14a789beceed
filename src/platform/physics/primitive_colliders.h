#pragma once

#include "platform/physics/collider.h"

// Sizes and centres are in the object's own space. By default each collider fits the built-in mesh of its shape.

namespace cw {

struct EnumDescription;

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Reshape(center, value); }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { Reshape(size, value); }

private:
    ScaledShape MakeShape(Vector3 scale) const override;

    Vector3 center;
    Vector3 size = Vector3::One;
};

/// Stays round: the largest of the three scales applies.
class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Reshape(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    ScaledShape MakeShape(Vector3 scale) const override;

    Vector3 center;
    float radius = 0.5f;
};

/// Stays round: the larger of the two scales across it applies to the radius.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    friend EnumDescription DescribeEnum(Axis);

    static void Describe(Schema<CapsuleCollider>& schema);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Reshape(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }
    void SetDirection(Axis value) { Reshape(direction, value); }

private:
    ScaledShape MakeShape(Vector3 scale) const override;

    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
};

}  // namespace cw
