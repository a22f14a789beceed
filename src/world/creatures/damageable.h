#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;
class AudioSource;
class Slider;

/// The health of a placed object. Critters bite it, it heals slowly, and when it dies the object leaves the world and
/// the save file.
class Damageable : public Behaviour {
public:
    float Health = 100;          ///< The authored value is also the maximum, so it is never saved.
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

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { LeaveRegistry(); }
    void Regenerate();
    void ShowHealth() const;
    void FaceBarToCamera() const;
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
};

}  // namespace cw
