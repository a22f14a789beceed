/*
 * Steers a body by keys and mouse and keeps it inside a box. Update turns the input into yaw,
 * pitch and velocity, and FixedUpdate hands that velocity to the body, so steering runs per frame
 * and motion per physics step. ClampToBounds links the two: it puts a strayed body back, and reads
 * steppedSinceClamp, which FixedUpdate sets, to tell whether the edge has really been left. The
 * view and the screen effect then follow the transform, while the night overlay is polled on a
 * timer.
 */
#include "player/flyer/fly_camera_controller.h"

#include "core/effects/retro_screen_effect.h"
#include "core/input/key_bindings.h"
#include "core/save/save_attributes.h"
#include "interaction/interactables/key_label.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {

namespace {

// Compared with the length of the wanted velocity, in metres per second. Opposite keys held
// together cancel to 0 and so count as not steering.
constexpr float SteeringDeadZone = 0.1f;
constexpr float FaintestPulse = 0.3f;

}  // namespace

void FlyCameraController::Describe(Schema<FlyCameraController>& schema)
{
    schema.Field("ForwardSpeed", &FlyCameraController::ForwardSpeed);
    schema.Field("StrafeSpeed", &FlyCameraController::StrafeSpeed);
    schema.Field("VerticalSpeed", &FlyCameraController::VerticalSpeed);
    schema.Field("Acceleration", &FlyCameraController::Acceleration);
    schema.Field("Deceleration", &FlyCameraController::Deceleration);
    schema.Field("ForwardAction", &FlyCameraController::ForwardAction);
    schema.Field("BackAction", &FlyCameraController::BackAction);
    schema.Field("LeftAction", &FlyCameraController::LeftAction);
    schema.Field("RightAction", &FlyCameraController::RightAction);
    schema.Field("UpAction", &FlyCameraController::UpAction);
    schema.Field("DownAction", &FlyCameraController::DownAction);
    schema.Field("BeamAction", &FlyCameraController::BeamAction);
    schema.Field("InfoAction", &FlyCameraController::InfoAction);
    schema.Field("HelpLabels", &FlyCameraController::HelpLabels);
    schema.Field("EdgeIndicator", &FlyCameraController::EdgeIndicator);
    schema.Field("ViewTransform", &FlyCameraController::ViewTransform);
    schema.Field("ViewOffset", &FlyCameraController::ViewOffset);
    schema.Field("SyncViewRotation", &FlyCameraController::SyncViewRotation);
    schema.Field("ViewSmoothTime", &FlyCameraController::ViewSmoothTime);
    schema.Field("MouseLook", &FlyCameraController::MouseLook);
    schema.Field("MouseSensitivity", &FlyCameraController::MouseSensitivity);
    schema.Field("AllowPitch", &FlyCameraController::AllowPitch);
    schema.Field("PitchLimit", &FlyCameraController::PitchLimit);
    schema.Field("InvertY", &FlyCameraController::InvertY);
    schema.Field("ScreenEffect", &FlyCameraController::ScreenEffect);
    schema.Field("TopEffectParamG", &FlyCameraController::TopEffectParamG);
    schema.Field("TopEffectParamB", &FlyCameraController::TopEffectParamB);
    schema.Field("TopZoneStart", &FlyCameraController::TopZoneStart);
    schema.Field("TopZoneExponent", &FlyCameraController::TopZoneExponent);
    schema.Field("CatchPrefab", &FlyCameraController::CatchPrefab);
    schema.Field("CatchLeavesRemains", &FlyCameraController::CatchLeavesRemains);
    // The save callback names RestoreCatch by string, the same name that the action below
    // registers, so a rename has to touch both.
    schema.Field("holdingCatch", &FlyCameraController::holdingCatch, SaveFieldAttribute{},
                 SaveCallbackAttribute{"RestoreCatch"});
    schema.Action("RestoreCatch", &FlyCameraController::RestoreCatch);
    schema.Field("HoldOffset", &FlyCameraController::HoldOffset);
    schema.Field("BeamColor", &FlyCameraController::BeamColor);
    schema.Field("BeamWidth", &FlyCameraController::BeamWidth);
    schema.Field("ReelSpeed", &FlyCameraController::ReelSpeed);
    schema.Field("BeamLayers", &FlyCameraController::BeamLayers);
    schema.Field("NightOverlay", &FlyCameraController::NightOverlay);
    schema.Field("OverlayCheckInterval", &FlyCameraController::OverlayCheckInterval);
    schema.Field("BoundsCentre", &FlyCameraController::BoundsCentre);
    schema.Field("BoundsSize", &FlyCameraController::BoundsSize);
    schema.Field("GizmoColor", &FlyCameraController::GizmoColor);
    schema.Field("EdgePulseRate", &FlyCameraController::EdgePulseRate);
    schema.Action("DropHeldObject", &FlyCameraController::DropHeldObject);
    schema.Action("FireBeam", &FlyCameraController::FireBeam);
    schema.Action("RefreshHelpLabels", &FlyCameraController::RefreshHelpLabels);
    schema.Action("SyncNightOverlay", &FlyCameraController::SyncNightOverlay);
}

std::string FlyCameraController::KeyDisplayName(KeyCode key)
{
    const bool goesByName = key == KeyCode::Tab || key == KeyCode::Return || key == KeyCode::Escape;
    return goesByName ? std::string(KeyCodeName(key)) : KeyLabel::Short(key);
}

void FlyCameraController::LogInfo()
{
    Log::Info("The flyer notes in the log that all is well");
}

void FlyCameraController::Start()
{
    body = GetComponent<Rigidbody>();
    // Only a body added here has its gravity switched off; one that is already on the object keeps
    // its own settings.
    if (!body)
        body = gameObject->AddComponent<Rigidbody>([](Rigidbody& added) { added.useGravity = false; });
    SetActive(EdgeIndicator, false);
    // Brings the angle into the range around 0: 350 degrees becomes -10. Left at 350, the first
    // clamp to a PitchLimit of 80 would throw the view to 80.
    pitch = Mathf::DeltaAngle(0, transform->EulerAngles().x);
    yaw = transform->EulerAngles().y;
    // Taken before UpdateTopEffect first overwrites the parameters, since these are the values it
    // fades back to.
    if (ScreenEffect) {
        baseParamG = ScreenEffect->paramG;
        baseParamB = ScreenEffect->paramB;
    }
    CreateBeamLine();
    if (MouseLook) {
        Cursor::SetLockState(CursorLockMode::Locked);
        Cursor::SetVisible(false);
    }
    RefreshHelpLabels();
    SyncNightOverlay();
}

void FlyCameraController::FixedUpdate()
{
    steppedSinceClamp = true;
    // Written again at each step, so the steered velocity replaces whatever the physics made of
    // the last one.
    if (body)
        body->SetLinearVelocity(velocity);
}

void FlyCameraController::Update()
{
    // The order matters: keys are read along the axes that the mouse has just turned, and the view
    // and the top effect come after the clamp so that they use the corrected position.
    UpdateMouseLook();
    ReadMoveInput();
    ClampToBounds();
    PulseEdgeIndicator();
    UpdateViewFollow();
    UpdateTopEffect();
    UpdateBeam();
    UpdateHeldObject();
    TickOverlayTimer();
    // Labels are not refreshed when a binding changes; this key reads the bindings anew.
    if (Input::GetKeyDown(KeyCode::F1))
        RefreshHelpLabels();
}

void FlyCameraController::OnDisable()
{
    // Left alone it would drift out of its bounds, with the catch hanging half way up the beam.
    velocity = Vector3::Zero;
    // FixedUpdate and Update stop once the behaviour is disabled, so the zero velocity and the
    // last placing of the catch have to be done here.
    if (body)
        body->SetLinearVelocity(velocity);
    SetBeamActive(false);
    UpdateHeldObject();
}

void FlyCameraController::UpdateMouseLook()
{
    if (!MouseLook)
        return;
    yaw += Input::GetAxis(InputAxis::MouseX) * MouseSensitivity;
    // With a sensitivity of 2, an axis value of 1 takes 2 degrees off the pitch, or adds 2 with
    // InvertY.
    pitch += Input::GetAxis(InputAxis::MouseY) * (InvertY ? MouseSensitivity : -MouseSensitivity);
    if (PitchLimit > 0)
        pitch = Mathf::Clamp(pitch, -PitchLimit, PitchLimit);
    // The pitch keeps accumulating even when the body stays level, because UpdateViewFollow then
    // gives it to the view alone.
    transform->SetRotation(Quaternion::Euler(AllowPitch ? pitch : 0, yaw, 0));
}

void FlyCameraController::ReadMoveInput()
{
    const KeyBindings& keys = *KeyBindings::Instance();
    const auto axis = [&](const std::string& less, const std::string& more) {
        return static_cast<float>(keys.GetKey(more)) - static_cast<float>(keys.GetKey(less));
    };
    // Each axis has its own speed and the sum is not capped: forward and right together give about
    // 12.8 with speeds of 10 and 8.
    const Vector3 wanted = transform->TransformDirection({axis(LeftAction, RightAction) * StrafeSpeed,
                                                          axis(DownAction, UpAction) * VerticalSpeed,
                                                          axis(BackAction, ForwardAction) * ForwardSpeed});
    const bool steering = wanted.Magnitude() > SteeringDeadZone;
    // Covers a share of the remaining gap each frame: at 0.02 s and an Acceleration of 5 that is a
    // tenth, so from rest towards 10 the speed goes 1, then 1.9.
    velocity = Vector3::Lerp(velocity, steering ? wanted : Vector3::Zero,
                             Time::DeltaTime() * (steering ? Acceleration : Deceleration));

    if (keys.GetKeyDown(BeamAction))
        FireBeam();
    if (keys.GetKeyDown(InfoAction))
        LogInfo();
}

void FlyCameraController::ClampToBounds()
{
    const Vector3 position = body ? body->Position() : transform->Position();
    // Clamps each axis on its own: in a box 50 wide around 0, an x of 27 becomes 25 while y and z
    // stay.
    const Vector3 inside =
        Vector3::Max(BoundsCentre - BoundsSize / 2, Vector3::Min(position, BoundsCentre + BoundsSize / 2));
    const bool outside = position != inside;
    if (outside) {
        transform->SetPosition(inside);
        velocity /= 2;
    }
    // Only a physics step pushes the body out again, so a frame without one says nothing about having left the edge.
    const bool stepped = std::exchange(steppedSinceClamp, false);
    // The short circuit keeps atEdge untouched in a frame that proves nothing. Reaching the edge
    // counts at once, leaving it only after a physics step, and the indicator is switched only on
    // a change.
    if ((outside || stepped) && std::exchange(atEdge, outside) != outside)
        SetActive(EdgeIndicator, atEdge);
}

void FlyCameraController::PulseEdgeIndicator()
{
    if (!atEdge || !EdgeIndicator)
        return;
    pulsePhase += Time::DeltaTime() * EdgePulseRate;
    // Maps the sine from -1..1 to 0..1 and then to the alpha range: phase 0 gives 0.65, phase 0.25
    // gives 1 and phase 0.75 gives 0.3.
    EdgeIndicator->color.a = Mathf::Lerp(FaintestPulse, 1, (std::sin(pulsePhase * 2 * Mathf::Pi) + 1) / 2);
}

void FlyCameraController::UpdateViewFollow()
{
    if (!ViewTransform)
        return;
    const float share = Mathf::Progress(Time::DeltaTime(), ViewSmoothTime);
    const Vector3 position = transform->Position() + transform->TransformDirection(ViewOffset);
    ViewTransform->SetPosition(Vector3::Lerp(ViewTransform->Position(), position, share));

    // The body is kept level here, so the view must take the pitch itself, even with
    // SyncViewRotation off.
    const bool viewPitchesAlone = MouseLook && !AllowPitch;
    if (!viewPitchesAlone && !SyncViewRotation)
        return;
    const Quaternion rotation = viewPitchesAlone ? Quaternion::Euler(pitch, yaw, 0) : transform->Rotation();
    ViewTransform->SetRotation(Quaternion::Slerp(ViewTransform->Rotation(), rotation, share));
}

void FlyCameraController::UpdateTopEffect()
{
    if (!ScreenEffect)
        return;
    const float halfHeight = BoundsSize.y / 2;
    // With a height of 50 and a TopZoneStart of 0.8, the zone runs from 20 to 25 above the centre.
    // At 22.5 this is 0.5, which an exponent of 2 turns into a strength of 0.25.
    const float intoZone =
        Mathf::InverseLerp(TopZoneStart * halfHeight, halfHeight, transform->Position().y - BoundsCentre.y);
    // The test keeps the effect off below the zone even for an exponent of 0, as pow(0, 0) is 1.
    const float strength = intoZone > 0 ? std::pow(intoZone, TopZoneExponent) : 0;
    // Blends from the stored base, not from the current value, so the effect fades again on the
    // way down.
    ScreenEffect->paramG = Mathf::Lerp(baseParamG, TopEffectParamG, strength);
    ScreenEffect->paramB = Mathf::Lerp(baseParamB, TopEffectParamB, strength);
}

void FlyCameraController::TickOverlayTimer()
{
    overlayTimer += Time::DeltaTime();
    if (overlayTimer < OverlayCheckInterval)
        return;
    overlayTimer = 0;
    SyncNightOverlay();
}

void FlyCameraController::SyncNightOverlay()
{
    const auto cycle = DayNightCycle::Instance();
    // Acts only on a change. Without a cycle or an overlay lastIsNight stays as it was, so a later
    // call can still catch up.
    if (!cycle || !NightOverlay || cycle->IsNight() == lastIsNight)
        return;
    lastIsNight = cycle->IsNight();
    NightOverlay->SetActive(lastIsNight);
    Log::Info("The flyer's night sight is {}", lastIsNight ? "on" : "off");
}

void FlyCameraController::RefreshHelpLabels()
{
    // Must keep the order of HelpLabels, as label and action are matched by index alone.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"Forward", ForwardAction}, {"Back", BackAction}, {"Left", LeftAction}, {"Right", RightAction},
        {"Up", UpAction},           {"Down", DownAction}, {"Beam", BeamAction}, {"Log note", InfoAction}};
    // Stops at the shorter of the two lists; an empty slot is skipped but still uses up its row.
    for (std::size_t row = 0; row < std::min(HelpLabels.size(), std::size(rows)); ++row) {
        const auto [caption, action] = rows[row];
        if (HelpLabels[row])
            HelpLabels[row]->text =
                Format("{}: {}", caption, KeyDisplayName(KeyBindings::Instance()->GetKeyCode(action)));
    }
}

}  // namespace cw
