#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;
class AudioSource;
class Slider;

/// The health of a placed object. Critters bite it, it heals slowly, and when it dies the object leaves the world and
/// the save file.
///
/// At full health, with its bar hidden, it sleeps until it is hurt, moved, or its camera comes near enough to show the
/// bar: a big yard at peace costs nothing per frame.
class Damageable : public Behaviour, private TransformObserver {
public:
    /// The authored value is also the maximum, so it is never saved. Once it has started, change it only through
    /// TakeDamage: a sleeping one would not see a plain write.
    float Health = 100;
    float regenDelay = 60;       ///< Quiet seconds before each tick of healing.
    float regenFraction = 0.1f;  ///< Of the maximum, for each tick.
    Ref<Slider> healthBar;
    Ref<GameObject> healthBarObject;  ///< Shown, and turned to the camera, while that is near.
    float barShowDistance = 4;        ///< Metres.
    Ref<AudioClip> deathClip;
    Ref<AudioSource> audioSource;  ///< Must outlive the object. Without one the clip plays where the object stood.
    float destroyDelay = 0;        ///< Seconds.
    bool destroyRoot = true;       ///< Whether death takes the whole hierarchy.
    Event<> onBelow70;             ///< These two fire once in a life.
    Event<> onBelow30;
    Event<> onFullyHealed;
    bool excludeFromRegistry = false;

    static void Describe(Schema<Damageable>& schema);

    bool IsDead() const { return isDead; }
    void TakeDamage(float amount);
    void CheckThresholds();
    /// Metres; a change of barShowDistance itself is seen only by Start.
    void SetBarShowDistance(float metres);
    /// Final; a second call does nothing.
    void Die();
    /// Wakes `watcher` whenever the health changes and when this dies, so that it may sleep while neither happens.
    void WakeOnChange(Ref<Behaviour> watcher) { changeWatchers.push_back(watcher); }

private:
    friend class HealthBarWatch;

    void Start() override;
    void Update() override;
    void OnDisable() override { StopDozing(); }
    void OnDestroy() override;
    void OnTransformChanged() override { Wake(); }
    void Regenerate();
    void ShowHealth() const;
    /// Whether the bar shows.
    bool FaceBarToCamera() const;
    void NoteChange() const;
    /// Sleeps, watched by the camera's side if it has a bar to show.
    void Doze();
    void StopDozing();
    void PlayDeathSound() const;
    void LeaveRegistry();
    template <class Saveable>
    void LeaveSaveFile() const;

    bool isDead = false;
    Ref<Transform> cameraTransform;
    float maxHealth = 0;
    float regenAmount = 0;
    float lastDamageTime = 0;
    float nextRegenTime = 0;
    bool fired70 = false;
    bool fired30 = false;
    bool fullHealFired = true;
    float barShowDistanceSq = 0;
    std::vector<Ref<Behaviour>> changeWatchers;
    bool dozing = false;  ///< Asleep, or woken and not yet updated.
    int watchSlot = -1;   ///< Its place in the HealthBarWatch.
};

}  // namespace cw
