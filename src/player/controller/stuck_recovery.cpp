#include "player/controller/stuck_recovery.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

constexpr int RingProbes = 8;
/// A spot is free when a sphere of this radius fits there.
constexpr float SpotRadius = 0.5f;
/// Keeps that sphere from touching the very surface it rests on.
constexpr float SpotClearance = 0.01f;
/// Below the footprint's edge, floor must be within this many metres of a spot's middle: far enough for a steep slope.
constexpr float FloorReach = 1.5f;
/// Spots within this many metres of the lowest count as being as low.
constexpr float SameLevel = 0.3f;
/// Room that a spot in the open has on every side, in metres.
constexpr float OpenRoom = 1;
constexpr std::array FootprintEdges{Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back};
constexpr std::array MoveKeys{KeyCode::W,       KeyCode::A,         KeyCode::S,         KeyCode::D,
                              KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::RightArrow};

}  // namespace

void StuckRecovery::Describe(Schema<StuckRecovery>& schema)
{
    schema.Field("Target", &StuckRecovery::Target);
    schema.Field("Prompt", &StuckRecovery::Prompt);
    schema.Field("MoveTolerance", &StuckRecovery::MoveTolerance);
    schema.Field("SampleWindow", &StuckRecovery::SampleWindow);
    schema.Field("StuckDelay", &StuckRecovery::StuckDelay);
    schema.Field("PromptHoldTime", &StuckRecovery::PromptHoldTime);
    schema.Field("TeleportCooldown", &StuckRecovery::TeleportCooldown);
    schema.Field("UnstuckKey", &StuckRecovery::UnstuckKey);
    schema.Field("ProbeHeight", &StuckRecovery::ProbeHeight);
    schema.Field("RingSearch", &StuckRecovery::RingSearch);
    schema.Field("RingRadius", &StuckRecovery::RingRadius);
    schema.Field("BoundsHeight", &StuckRecovery::BoundsHeight);
    schema.Action("RequestUnstuck", &StuckRecovery::RequestUnstuck);
}

bool StuckRecovery::IsMoveKeyHeld()
{
    return std::ranges::any_of(MoveKeys, Input::GetKey);
}

void StuckRecovery::Start()
{
    if (!Target)
        Target = transform;
    if (Prompt)
        Prompt->SetActive(false);
    history.push_back({Target->Position(), Time::Now()});
}

void StuckRecovery::Update()
{
    const float now = Time::Now();
    if (now - lastTeleportTime < TeleportCooldown)
        return ResetStuck();
    RecordSample();

    const bool tryingToMove = IsMoveKeyHeld();
    const bool offerStands = !tryingToMove && promptShown && now - lastStuckTime < PromptHoldTime;
    if (tryingToMove && !HasMoved()) {
        stuck = true;
        stuckTime += Time::DeltaTime();
        lastStuckTime = now;
        if (stuckTime >= StuckDelay)
            ShowPrompt();
    } else if (!offerStands) {
        ResetStuck();
    }

    if (stuck && Input::GetKeyDown(UnstuckKey))
        TeleportToSafeSpot();
}

void StuckRecovery::RecordSample()
{
    const PositionSample sample{Target->Position(), Time::Now()};
    history.push_back(sample);
    while (!history.empty() && sample.time - history.front().time > SampleWindow)
        history.pop_front();
    if (history.size() < 2)
        history.push_back(sample);
}

bool StuckRecovery::HasMoved() const
{
    if (history.size() < 2)
        return true;
    const Vector3 change = Vector3::Abs(Target->Position() - history.front().position);
    return std::max({change.x, change.y, change.z}) > MoveTolerance;
}

void StuckRecovery::SetPromptShown(bool shown)
{
    if (std::exchange(promptShown, shown) != shown && Prompt)
        Prompt->SetActive(shown);
}

void StuckRecovery::ResetStuck()
{
    stuck = false;
    stuckTime = 0;
    HidePrompt();
}

Vector3 StuckRecovery::FindSafeSpot() const
{
    const QueryFilter solid{.triggers = QueryTriggerInteraction::Ignore};
    std::vector<Vector3> free;
    // A second ring inside the first finds the open floor behind a player pressed against a wall in a crowded spot.
    for (int i = 0; i < 2 * RingProbes; ++i) {
        const float angle = 2 * Mathf::Pi * static_cast<float>(i % RingProbes) / RingProbes;
        const float radius = i < RingProbes ? RingRadius : RingRadius / 2;
        const Vector3 start = SpotOverhead() + Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
        const std::optional<RaycastHit> hit = Physics::Raycast(start, Vector3::Down, 2 * ProbeHeight, solid);
        if (!hit)
            continue;
        // Off the surface along its normal, so that on a slope the sphere clears it too.
        const Vector3 spot = hit->point + hit->normal * (SpotRadius + SpotClearance);
        if (!Physics::CheckSphere(spot, SpotRadius, solid) && HasFloorAllRound(spot) && !CrossesBounds(spot))
            free.push_back(spot);
    }
    if (free.empty())
        return SpotOverhead();
    // The lowest, since the tops of machines, roofs and benches are free too, and a hop is meant to bring the player
    // down to where one walks. Of those about as low, one in the open: a hop along a hedge or a row of machines would
    // put the player against the same wall again, a few steps on, which looks as if the key did nothing.
    const Vector3 lowest = *std::ranges::min_element(free, {}, &Vector3::y);
    std::vector<Vector3> open;
    std::ranges::copy_if(free, std::back_inserter(open),
                         [&](Vector3 spot) { return spot.y <= lowest.y + SameLevel && IsInTheOpen(spot); });
    return open.empty() ? lowest : *std::ranges::min_element(open, {}, &Vector3::y);
}

bool StuckRecovery::IsInTheOpen(Vector3 spot)
{
    // A body's width of room on every side, above the floor that the spot stands on.
    const QueryFilter solid{.triggers = QueryTriggerInteraction::Ignore};
    return !Physics::CheckSphere(spot + Vector3::Up * OpenRoom, OpenRoom, solid);
}

bool StuckRecovery::CrossesBounds(Vector3 spot) const
{
    // The probes start above the bounds and come down on the far side of a hedge as readily as on this one. Along a
    // line this high only the bounds stand in the way, walls of the scene that no ray sees included.
    const Vector3 from = Target->Position().WithY(BoundsHeight);
    const Vector3 across = spot.WithY(BoundsHeight) - from;
    const QueryFilter bounds{.layers = LayerMask::Everything, .triggers = QueryTriggerInteraction::Ignore};
    return Physics::Raycast(from, across, across.Magnitude(), bounds).has_value();
}

bool StuckRecovery::HasFloorAllRound(Vector3 spot)
{
    // The top of a hedge or a post is free, but it is no place to be put: the next step falls off it, or the player is
    // left up there with nowhere to go.
    const QueryFilter solid{.triggers = QueryTriggerInteraction::Ignore};
    return std::ranges::all_of(FootprintEdges, [&](Vector3 edge) {
        return Physics::Raycast(spot + edge * SpotRadius, Vector3::Down, FloorReach, solid).has_value();
    });
}

void StuckRecovery::TeleportToSafeSpot()
{
    if (!Target)
        return;
    const Ref<PlayerCharacterController> player = PlayerCharacterController::Instance();
    if (!player)
        return Log::Error("There is no player to free");

    const Vector3 from = Target->Position();
    const Vector3 to = RingSearch ? FindSafeSpot() : SpotOverhead();
    player->CapsuleMotor->Teleport(to, Target->Rotation());
    Log::Info("Freed the player from ({:.1f}, {:.1f}, {:.1f}) to ({:.1f}, {:.1f}, {:.1f})", from.x, from.y, from.z,
              to.x, to.y, to.z);

    lastTeleportTime = Time::Now();
    ResetStuck();
    history.assign(1, {Target->Position(), Time::Now()});
}

}  // namespace cw
