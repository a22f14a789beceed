/*
 * Animates a lattice by rewriting its points' offsets every update. Scene time becomes a phase,
 * and each offset follows from that phase and the point's rest position alone, so nothing builds
 * up between frames and offsets set elsewhere are overwritten.
 */
#include "lattice/showcase/lattice_motion.h"

#include "lattice/volume/lattice_index_iterator.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

constexpr float FullTurn = 2 * Mathf::Pi;

}  // namespace

EnumDescription DescribeEnum(LatticePattern)
{
    using enum LatticePattern;
    return {"LatticePattern",
            {{Sway, "Sway"}, {Twist, "Twist"}, {Bulge, "Bulge"}, {Ripple, "Ripple"}, {Slide, "Slide"}}};
}

void LatticeMotion::Describe(Schema<LatticeMotion>& schema)
{
    schema.Field("pattern", &LatticeMotion::pattern);
    schema.Field("amount", &LatticeMotion::amount);
    schema.Field("period", &LatticeMotion::period);
}

void LatticeMotion::Update()
{
    const Ref<LatticeVolume> lattice = GetComponent<LatticeVolume>();
    // SetOffset throws for an index beyond the point list, so a lattice that is not fully built is
    // left alone.
    if (!lattice || !lattice->IsComplete())
        return;
    const float phase = FullTurn * Mathf::Progress(Mathf::Repeat(Time::SinceSceneLoad(), period), period);
    for (LatticeIndexIterator point(lattice); point.MoveNext();)
        lattice->SetOffset(point.Current(), OffsetAt(lattice->GetRestPosition(point.Current()), phase));
}

Vector3 LatticeMotion::OffsetAt(Vector3 rest, float phase) const
{
    const float height = rest.y + 0.5f;
    // The phase lags as `along` grows, so crests travel towards larger values.
    const auto wave = [&](float along) { return amount * std::sin(phase - along * FullTurn); };
    switch (pattern) {
    case LatticePattern::Sway:
        // The bottom row has a height of exactly 0; without the test it would swing by wave(0).
        return Vector3::Right * (height > 0 ? wave(height) : 0);
    case LatticePattern::Twist:
        // With an amount of 0.4 the top turns by at most 72 degrees either way.
        return Quaternion::AngleAxis(180 * wave(0) * height, Vector3::Up) * rest - rest;
    case LatticePattern::Bulge:
        return rest.WithY(0) * wave(height);
    case LatticePattern::Ripple:
        return Vector3::Up * wave(rest.x);
    case LatticePattern::Slide:
        return Vector3::Right * wave(0);
    }
    return Vector3::Zero;
}

}  // namespace cw
