#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/behaviour.h"

#include <deque>

namespace cw {

struct PositionSample {
    Vector3 position;
    float time = 0;
};

/// Notices a player who holds the movement keys and gets nowhere, and offers a key that moves them to a free spot.
/// The key works from the first moment of being stuck; the prompt comes a little later. Times are seconds.
class StuckRecovery : public Behaviour {
public:
    Ref<Transform> Target;    ///< By default its own.
    Ref<GameObject> Prompt;   ///< Optional.
    float MoveTolerance = 1;  ///< Metres along each axis that still count as getting nowhere.
    float SampleWindow = 2;
    float StuckDelay = 1.5f;      ///< Until the prompt shows.
    float PromptHoldTime = 3.5f;  ///< How long the offer stands after the keys are released.
    float TeleportCooldown = 5;
    KeyCode UnstuckKey = KeyCode::L;
    float ProbeHeight = 50;  ///< Spots are sought from this far above, and failing that the player is put there.
    bool RingSearch = true;
    float RingRadius = 5;
    /// Metres above the scene's floor. Only what bounds an area stands this high, as hedges and closed gates do, and a
    /// hop never crosses it.
    float BoundsHeight = 40;

    static void Describe(Schema<StuckRecovery>& schema);
    static bool IsMoveKeyHeld();

    void TeleportToSafeSpot();
    void RequestUnstuck() { TeleportToSafeSpot(); }
    /// The lowest free spot with floor all round it on a ring around the target, on this side of the area's bounds,
    /// in the open if one about as low is, or else one high above it.
    Vector3 FindSafeSpot() const;
    /// Whether a hop from the target to the spot would cross what bounds the target's area.
    bool CrossesBounds(Vector3 spot) const;
    /// Whether there is floor under the whole of a body standing at the spot, not just under its middle.
    static bool HasFloorAllRound(Vector3 spot);
    /// Whether nothing stands within a step of a body at the spot: no wall, hedge or machine to walk into again.
    static bool IsInTheOpen(Vector3 spot);
    void RecordSample();
    bool HasMoved() const;
    void ShowPrompt() { SetPromptShown(true); }
    void HidePrompt() { SetPromptShown(false); }
    void ResetStuck();

private:
    static constexpr float LongAgo = -999;

    void Start() override;
    void Update() override;
    void SetPromptShown(bool shown);
    Vector3 SpotOverhead() const { return Target->Position() + Vector3::Up * ProbeHeight; }

    std::deque<PositionSample> history;
    float stuckTime = 0;
    bool stuck = false;
    bool promptShown = false;
    float lastTeleportTime = LongAgo;
    float lastStuckTime = LongAgo;
};

}  // namespace cw
