#pragma once

#include "platform/input/key_code.h"
#include "platform/math/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace cw {

class Graphic;
class LineRenderer;
class RetroScreenEffectBase;
class Rigidbody;
class Text;
class WanderingCreature;

/// The flyer: a weightless body that the player steers within a box, a view that follows it, and a beam that reels in
/// one critter at a time. Every reference is optional. Distances are metres, angles degrees and times seconds.
class FlyCameraController : public Behaviour {
public:
    float ForwardSpeed = 10;
    float StrafeSpeed = 8;
    float VerticalSpeed = 5;
    float Acceleration = 5;  ///< Shares per second of the way to the wanted velocity, with and without input.
    float Deceleration = 3;

    std::string ForwardAction = "FlyForward";
    std::string BackAction = "FlyBack";
    std::string LeftAction = "FlyLeft";
    std::string RightAction = "FlyRight";
    std::string UpAction = "FlyUp";
    std::string DownAction = "FlyDown";
    std::string BeamAction = "FlyBeam";
    std::string InfoAction = "FlyInfo";
    std::vector<Ref<Text>> HelpLabels;  ///< One for each action, in the order above.
    Ref<Graphic> EdgeIndicator;         ///< Pulses while the body presses against its bounds.

    Ref<Transform> ViewTransform;
    Vector3 ViewOffset{0, 0.5f, 0};  ///< Along the body's axes.
    bool SyncViewRotation = true;
    float ViewSmoothTime = 0;
    bool MouseLook = true;
    float MouseSensitivity = 2;
    bool AllowPitch = true;  ///< Without it only the view pitches.
    float PitchLimit = 80;   ///< 0 for none.
    bool InvertY = false;

    Ref<RetroScreenEffectBase> ScreenEffect;  ///< Driven towards the next two near the top of the bounds.
    float TopEffectParamG = 1;
    float TopEffectParamB = 0.3f;
    float TopZoneStart = 0.8f;  ///< The share of the way from the centre to the top at which that begins.
    float TopZoneExponent = 2;

    Ref<GameObject> CatchPrefab;
    bool CatchLeavesRemains = true;      ///< Off where the remains are a critter too, which would double the catch.
    Vector3 HoldOffset{0, -0.5f, 0.5f};  ///< Along the view's axes: where the beam starts and the catch hangs.
    Color BeamColor{0.6f, 0.4f, 0.2f, 1};
    float BeamWidth = 0.05f;
    float ReelSpeed = 10;
    LayerMask BeamLayers = LayerMask::Everything;

    Ref<GameObject> NightOverlay;
    float OverlayCheckInterval = 0.5f;
    Vector3 BoundsCentre;  ///< In world space.
    Vector3 BoundsSize{50, 50, 50};
    Color GizmoColor = Color::Red;  ///< For tools that draw the bounds.
    float EdgePulseRate = 2;        ///< Pulses per second.

    static void Describe(Schema<FlyCameraController>& schema);
    static std::string KeyDisplayName(KeyCode key);
    static void LogInfo();

    bool IsHoldingObject() const { return heldObject != nullptr; }
    /// Destroys it.
    void DropHeldObject();
    /// Does nothing while the beam is out or a catch is held.
    void FireBeam();
    void RefreshHelpLabels();
    void SyncNightOverlay();

    // The steps of a frame, in their order.
    void UpdateMouseLook();
    void ReadMoveInput();
    void ClampToBounds();
    void PulseEdgeIndicator();
    void UpdateViewFollow();
    void UpdateTopEffect();
    void UpdateBeam();
    void UpdateHeldObject();
    void TickOverlayTimer();

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    // The beam: fly_camera_controller_beam.cpp.
    void CreateBeamLine();
    Vector3 HoldPoint() const;
    void Catch(WanderingCreature& creature);
    /// Hangs a new catch below the view.
    void Hold(Vector3 position);
    void RestoreCatch();
    void SetBeamActive(bool active);
    void DrawBeam() const;

    Vector3 velocity;
    Ref<Rigidbody> body;
    bool atEdge = false;
    bool steppedSinceClamp = false;
    float pulsePhase = 0;
    float pitch = 0;
    float yaw = 0;
    float baseParamG = 0;
    float baseParamB = 0.9f;
    Ref<LineRenderer> beamLine;
    float overlayTimer = 0;
    bool beamActive = false;
    Vector3 beamEnd;
    Vector3 beamStart;
    Ref<GameObject> heldObject;
    bool holdingCatch = false;  ///< Saved: a catch comes back when the flyer is restored.
    bool lastIsNight = false;
};

}  // namespace cw
