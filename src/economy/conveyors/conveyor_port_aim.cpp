#include "economy/conveyors/conveyor_port_aim.h"

#include "economy/conveyors/conveyor_ports.h"
#include "platform/physics/physics.h"

#include <array>

namespace cw {
namespace {

/// Keeps the port's own collider, in whose middle one sight line ends, from counting as in the way.
constexpr float SightMargin = 0.01f;
constexpr std::size_t MostPortsNearTheCrosshair = 16;
/// Wide enough to find a port by its word, which floats above the ring.
constexpr float SearchRadius = 1;

/// What hides a port: walls, floors and the yard's fittings. Not machines, whose boxes stand well beyond their rounded
/// models, so that a port's word over the corner of one, in plain view, would count as hidden. Nor belts, critters or
/// the player.
LayerMask SightBlockers()
{
    return LayerMask::Named({"Default", "Ground", "Interactable", "BuildPiece"});
}

bool InSight(Vector3 eye, Vector3 point)
{
    const Vector3 toPoint = point - eye;
    return !Physics::Raycast(eye, toPoint, toPoint.Magnitude() - SightMargin,
                             {SightBlockers(), QueryTriggerInteraction::Ignore});
}

/// How far the line through the eye along `forward` passes from the segment between `from` and `to`.
float OffAim(Vector3 eye, Vector3 forward, Vector3 from, Vector3 to)
{
    const auto across = [&](Vector3 v) { return v - forward * Vector3::Dot(v, forward); };
    const Vector3 start = across(from - eye);
    const Vector3 span = across(to - from);
    const float square = Vector3::Dot(span, span);
    const float share = square > 0 ? Mathf::Clamp01(-Vector3::Dot(start, span) / square) : 0;
    return (start + span * share).Magnitude();
}

}  // namespace

std::vector<AimedPort> ConveyorPortAim::UnderCrosshair(const Transform& aim, float range)
{
    const Vector3 eye = aim.Position();
    const Vector3 forward = aim.Forward();
    std::array<RaycastHit, MostPortsNearTheCrosshair> hits;
    const int count =
        Physics::SphereCastNonAlloc(eye, SearchRadius, forward, hits, range, {LayerMask::Named({"Port"})});

    std::vector<std::pair<float, AimedPort>> found;
    for (const RaycastHit& hit : std::span(hits).first(static_cast<std::size_t>(count))) {
        const Ref<ConveyorPort> port = hit.collider->GetComponent<ConveyorPort>();
        if (!port)
            continue;
        const Vector3 middle = port->transform->Position();
        const Vector3 word = port->label ? port->label->Position() : middle;
        const float off = OffAim(eye, forward, middle, word);
        if (off <= MarkRadius && (InSight(eye, middle) || InSight(eye, word)))
            found.push_back({off, {port, Vector3::Distance(eye, middle)}});
    }
    std::ranges::stable_sort(found, {}, [](const auto& each) { return each.first; });
    std::vector<AimedPort> ports;
    ports.reserve(found.size());
    for (const auto& [off, each] : found)
        ports.push_back(each);
    return ports;
}

}  // namespace cw
