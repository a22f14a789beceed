/*
 * Counts an object's health and turns its changes into healing, events, a bar, a sound and in the
 * end destruction. Start fixes the maximum from the authored Health, and the other methods measure
 * against it. TakeDamage lowers the value, wakes the component and its watchers, and may run
 * straight on into Die. Update heals after a quiet spell and, once health is full and the bar
 * hidden, lets the object doze until a hit, a move or HealthBarWatch wakes it.
 */
#include "world/creatures/damageable.h"

#include "core/save/save_system.h"
#include "core/save/saveable_component_set.h"
#include "core/save/saveable_entity.h"
#include "economy/conveyors/spline_conveyor.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/ui/slider.h"
#include "player/camera/orbit_follow_camera.h"
#include "world/creatures/health_bar_watch.h"
#include "world/creatures/world_registry.h"

namespace cw {

void Damageable::Describe(Schema<Damageable>& schema)
{
    schema.Field("Health", &Damageable::Health);
    schema.Field("regenDelay", &Damageable::regenDelay);
    schema.Field("regenFraction", &Damageable::regenFraction);
    schema.Field("healthBar", &Damageable::healthBar);
    schema.Field("healthBarObject", &Damageable::healthBarObject);
    schema.Field("barShowDistance", &Damageable::barShowDistance);
    schema.Field("deathClip", &Damageable::deathClip);
    schema.Field("audioSource", &Damageable::audioSource);
    schema.Field("destroyDelay", &Damageable::destroyDelay);
    schema.Field("destroyRoot", &Damageable::destroyRoot);
    schema.Field("onBelow70", &Damageable::onBelow70);
    schema.Field("onBelow30", &Damageable::onBelow30);
    schema.Field("onFullyHealed", &Damageable::onFullyHealed);
    schema.Field("excludeFromRegistry", &Damageable::excludeFromRegistry);
    schema.Action("TakeDamage", &Damageable::TakeDamage);
    schema.Action("CheckThresholds", &Damageable::CheckThresholds);
    schema.Action("Die", &Damageable::Die);
    schema.Action("SetBarShowDistance", &Damageable::SetBarShowDistance);
}

void Damageable::TakeDamage(float amount)
{
    if (isDead)
        return;
    Health -= amount;
    lastDamageTime = Time::Now();
    // Each hit starts the wait anew: with a regenDelay of 60, a hit at 100 s puts the next healing
    // at 160 s or later.
    nextRegenTime = lastDamageTime + regenDelay;
    if (Health < maxHealth)
        fullHealFired = false;
    // A dozing component gets no Update, so the damage would not begin to heal without this.
    Wake();
    NoteChange();
    ShowHealth();
    CheckThresholds();
    if (Health <= 0)
        Die();
}

void Damageable::CheckThresholds()
{
    // Before Start the maximum is still 0, and there is no share to work out.
    if (maxHealth <= 0)
        return;
    const float share = Health / maxHealth;
    // One blow from 100 to 20 of 100 gives a share of 0.2 and fires both events, this one first.
    // Healing does not clear the flags, so neither fires again.
    if (share <= 0.7f && !fired30 && !std::exchange(fired70, true))
        onBelow70.Invoke();
    if (share <= 0.3f && !std::exchange(fired30, true))
        onBelow30.Invoke();
}

void Damageable::SetBarShowDistance(float metres)
{
    barShowDistance = metres;
    barShowDistanceSq = metres * metres;
    Wake();
}

template <class Saveable>
void Damageable::LeaveSaveFile() const
{
    // The object's own component wins; the root is searched only when the whole hierarchy goes
    // with it.
    Ref<Saveable> saveable = GetComponent<Saveable>();
    if (!saveable && destroyRoot)
        saveable = transform->Root()->GetComponent<Saveable>();
    if (saveable)
        SaveSystem::Unregister(saveable);
}

void Damageable::Die()
{
    // Set before anything else, so that a call to Die from within these steps returns at once and
    // watchers that wake find IsDead true.
    if (std::exchange(isDead, true))
        return;
    NoteChange();
    PlayDeathSound();
    LeaveRegistry();
    LeaveSaveFile<SaveableEntity>();
    LeaveSaveFile<SaveableComponentSet>();
    SplineConveyor::CheckAllEndpoints();
    Destroy(destroyRoot ? transform->Root()->gameObject : gameObject, destroyDelay);
}

void Damageable::Start()
{
    maxHealth = Health;
    regenAmount = regenFraction * Health;
    // Puts the last hit far enough back that the quiet spell already counts as over at time 0.
    lastDamageTime = -regenDelay;
    nextRegenTime = 0;
    fullHealFired = true;
    barShowDistanceSq = barShowDistance * barShowDistance;
    if (const auto registry = WorldRegistry::Instance(); registry && !excludeFromRegistry && !isDead)
        registry->Damageables.emplace_back(this);
    if (healthBar) {
        healthBar->SetMinValue(0);
        healthBar->SetMaxValue(Health);
    }
    ShowHealth();
    if (const auto camera = OrbitFollowCamera::Instance())
        cameraTransform = camera->transform;
}

void Damageable::OnDestroy()
{
    StopDozing();
    LeaveRegistry();
}

void Damageable::Update()
{
    // Being updated means it is awake, so the watch and the observer go first; Doze sets them up
    // again from the current position.
    StopDozing();
    if (isDead)
        return Sleep();
    if (Health < maxHealth && Time::Now() >= nextRegenTime && Time::Now() - lastDamageTime >= regenDelay)
        Regenerate();
    const bool barShown = FaceBarToCamera();
    if (Health <= 0)
        Die();
    else if (Health >= maxHealth && !barShown)
        Doze();
}

void Damageable::Doze()
{
    // When the watch refuses, it stays awake and measures the distance itself each frame. Without
    // a bar or camera there is nothing to watch, and it sleeps at once.
    if (healthBarObject && cameraTransform) {
        if (!HealthBarWatch::Watch(*this, cameraTransform, transform->Position(), barShowDistanceSq))
            return;
        // The bar's distance is measured from where it stands now.
        transform->AddObserver(*this);
    }
    dozing = true;
    Sleep();
}

void Damageable::StopDozing()
{
    if (!std::exchange(dozing, false))
        return;
    HealthBarWatch::Forget(*this);
    transform->RemoveObserver(*this);
}

void Damageable::NoteChange() const
{
    for (const Ref<Behaviour>& watcher : changeWatchers)
        if (Behaviour* awake = watcher.Get())
            awake->Wake();
}

void Damageable::Regenerate()
{
    nextRegenTime = Time::Now() + regenDelay;
    // The cap matters on the last tick: 95 of 100 with a tick of 10 ends at 100, not 105.
    Health = std::min(Health + regenAmount, maxHealth);
    NoteChange();
    ShowHealth();
    if (Health >= maxHealth && !std::exchange(fullHealFired, true))
        onFullyHealed.Invoke();
}

void Damageable::ShowHealth() const
{
    if (healthBar)
        healthBar->SetValue(Health);
}

bool Damageable::FaceBarToCamera() const
{
    if (!healthBarObject || !cameraTransform)
        return false;
    const Vector3 eye = cameraTransform->Position();
    const bool isNear = (eye - transform->Position()).SqrMagnitude() < barShowDistanceSq;
    healthBarObject->SetActive(isNear);
    if (isNear)
        healthBarObject->transform->LookAt(eye);
    return isNear;
}

void Damageable::PlayDeathSound() const
{
    if (audioSource)
        audioSource->PlayOneShot(deathClip);
    else
        AudioSource::PlayClipAtPoint(deathClip, transform->Position());
}

void Damageable::LeaveRegistry()
{
    if (const auto registry = WorldRegistry::Instance())
        std::erase(registry->Damageables, this);
}

}  // namespace cw
