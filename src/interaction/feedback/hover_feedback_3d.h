#pragma once

#include "interaction/feedback/hover_feedback_settings.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_events.h"

namespace cw {

class Graphic;

/// Makes an element of the interface feel like a thing: under the pointer it swells, wobbles and sounds. It runs in
/// real time, so it works while the game is paused, and takes its rest pose one frame after Start.
class HoverFeedback3D : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler {
public:
    HoverScaleSettings scaleSettings;
    WobbleSettings wobbleSettings;
    FeedbackAudioSettings audioSettings;
    FeedbackOptions options;
    FeedbackEvents events;

    static void Describe(Schema<HoverFeedback3D>& schema);

    Event<>& OnClick() { return events.onClick; }
    Event<>& OnHoverEnter() { return events.onHoverEnter; }
    Event<>& OnHoverExit() { return events.onHoverExit; }

    bool IsHovered() const { return isHovered; }
    bool IsScaling() const { return isScaling; }
    /// Whether it reacts to the pointer: it has initialised, and one of its graphics is a raycast target.
    bool IsInteractable();
    /// Looks for the graphics again, after some were added.
    void RefreshGates();

    /// What the pointer's entering, leaving and clicking do. These work whether it is interactable or not.
    void Select();
    void Deselect();
    void Click();
    void TriggerClick() { Click(); }

    void SetFeedbackEnabled(bool enabled);
    /// Back to the rest pose at once, without events.
    void ResetVisuals();
    void StopWobble();
    void SetIndicatorActive(bool active);
    void PlayClip(Ref<AudioClip> clip);
    /// Takes up a changed `hoverScale`.
    void OnValidate();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { ResetVisuals(); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void TakeRestPose();
    void FinishInitialising();
    void Animate(RoutineHandle& handle, Routine routine);
    void Wobble(float time, float burstLeft);
    Vector3 WobbledScale() const;
    void ApplyWobbledScale();
    Routine InitialiseRoutine();
    Routine ScaleRoutine();
    Routine WobbleRoutine();
    Routine ReturnRoutine();

    bool isHovered = false;
    bool isScaling = false;
    Vector3 restScale;
    Vector3 hoveredScale;
    Vector3 targetScale;
    Quaternion restRotation;
    RoutineHandle initialiseRoutine, scaleRoutine, wobbleRoutine, returnRoutine;
    std::vector<Ref<Graphic>> gates;
    bool initialising = false;
    bool initialised = false;
    float noiseSeed = 0;
    Vector3 wobbleOffset;  ///< Relative to `targetScale`.
    bool burstActive = false;
};

}  // namespace cw
