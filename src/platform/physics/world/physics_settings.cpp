/*
 * Names the fields of the physics settings for their schema, and turns the exemptions into a
 * symmetric table of layers that ignore each other.
 */
#include "platform/physics/world/physics_settings.h"

#include "platform/scene/schema.h"

namespace cw {

void PhysicsSettings::Exemption::Describe(Schema<Exemption>& schema)
{
    schema.Field("layers", &Exemption::layers);
    schema.Field("passThrough", &Exemption::passThrough);
}

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema)
{
    schema.Field("gravity", &PhysicsSettings::gravity);
    schema.Field("exemptions", &PhysicsSettings::exemptions);
}

void LayerMatrix::SetIgnored(int first, int second, bool ignore)
{
    if (!IsLayer(first) || !IsLayer(second))
        return;
    // Both directions are written, so Meet(3, 8) and Meet(8, 3) agree. When the two layers are
    // equal the same bit is written twice, harmlessly.
    for (const auto& [row, column] : {std::pair{first, second}, std::pair{second, first}})
        ignored[row] = ignore ? ignored[row] | LayerMask::Of(column) : ignored[row] & ~LayerMask::Of(column);
}

// Exemptions only add up; none restores a pair that an earlier one ignored.
void LayerMatrix::Apply(const PhysicsSettings::Exemption& exemption)
{
    for (int first = 0; first < Layers::Count; ++first) {
        for (int second = 0; second < Layers::Count; ++second) {
            if (exemption.layers.Contains(first) && exemption.passThrough.Contains(second))
                SetIgnored(first, second, true);
        }
    }
}

}  // namespace cw
