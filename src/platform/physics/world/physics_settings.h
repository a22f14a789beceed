#pragma once

#include "platform/math/vector.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

#include <array>

namespace cw {

template <class T>
class Schema;

/// The resource named "physics".
class PhysicsSettings : public Asset {
public:
    /// None of `layers` meets any of `passThrough`.
    struct Exemption {
        LayerMask layers;
        LayerMask passThrough;

        static void Describe(Schema<Exemption>& schema);
    };

    static constexpr Vector3 EarthGravity{0, -9.81f, 0};

    Vector3 gravity = EarthGravity;
    std::vector<Exemption> exemptions;

    static void Describe(Schema<PhysicsSettings>& schema);
};

/// Which layers meet; all of them at first.
class LayerMatrix {
public:
    bool Meet(int first, int second) const { return !IsLayer(first) || !ignored[first].Contains(second); }
    /// Numbers that are no layers are ignored.
    void SetIgnored(int first, int second, bool ignore);
    void Apply(const PhysicsSettings::Exemption& exemption);

private:
    static bool IsLayer(int layer) { return layer >= 0 && layer < Layers::Count; }

    std::array<LayerMask, Layers::Count> ignored;
};

}  // namespace cw
