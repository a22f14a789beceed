#pragma once

#include "core/input/actions.h"
#include "interaction/controller/player_views.h"
#include "platform/input/key_code.h"
#include "platform/scene/layers.h"
#include "platform/scene/singleton.h"

namespace cw {

class Damageable;
class Image;
class Interactable;
class Slider;
class StationInteractable;
class Text;

/// How the player uses the world. A short ray from the camera finds what is looked at; its prompt is shown, and the
/// interact key uses it. Holding the collect key on a placed object demolishes it. None of this works at night.
/// Every piece of interface is optional.
class PlayerInteractionController : public PlayerViews, public Singleton<PlayerInteractionController> {
public:
    LayerMask rayMask;
    Ref<Transform> cameraTransform;
    float rayDistance = 3;  ///< Metres.
    std::string interactAction = Actions::Interact;
    std::string collectAction = Actions::Collect;
    Ref<Text> promptText;
    Ref<Slider> holdSlider;
    Ref<Text> collectHint;
    Ref<Image> collectFill;
    float collectDuration = 2;  ///< Seconds.
    Ref<Transform> dropPoint;   ///< Where a dropped critter lands.

    static void Describe(Schema<PlayerInteractionController>& schema);
    static std::string KeyCodeToDisplayName(KeyCode key);
    /// How full the demolition bar is at a share of its time: quick at first, so that a tap shows what the key does.
    static float CollectProgressCurve(float t);

    Ref<Transform> CameraTransform() const { return cameraTransform; }
    Ref<Transform> DropPoint() const { return dropPoint; }
    /// The prompt as shown: with the label of `interactAction` in place of any that it came with.
    std::string FormatPrompt(std::string_view text) const;
    std::string GetCollectHint() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void UpdateHover();
    Ref<GameObject> ObjectUnderRay() const;
    void CacheComponentsOf(GameObject& object);
    /// False when nothing on the hit object can be used.
    bool HoverFirstUsable();
    void ClearHover();
    void ShowStationPrompt();
    void ShowInteractablePrompt();
    void ClearPrompt();

    void HandlePress();
    void HandleHold(Interactable& interactable);
    void EndHold();

    void SetCollectTarget(Ref<Damageable> target);
    void HandleCollect();
    void ShowCollectHint(bool show);
    void SetCollectFill(float amount);
    void ResetCollect();
    void CancelCollect();
    void CompleteCollect();

    Ref<Interactable> hoveredInteractable;
    Ref<StationInteractable> hoveredStation;
    bool holding = false;
    Ref<Damageable> collectTarget;
    bool collecting = false;
    float collectTimer = 0;

    Ref<GameObject> lastHitObject;
    std::vector<Ref<StationInteractable>> hitStations;
    std::vector<Ref<Interactable>> hitInteractables;
    Ref<Damageable> hitDamageable;
};

}  // namespace cw
