/*
 * Swings a hand tool on a left click and kills the creature that a short ray from rayOrigin meets.
 * Swing plays its animation and sound whether or not it hits; the impact effect, the activity
 * count and the hit sound follow only for a creature that is not already gone.
 */
#include "interaction/tools/click_hit_tool.h"

#include "economy/achievements/activity_counter.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "world/creatures/wandering_creature.h"

namespace cw {
namespace {

constexpr float Reach = 3;
constexpr float ImpactLifetime = 5;

}  // namespace

void ClickHitTool::Describe(Schema<ClickHitTool>& schema)
{
    schema.Field("audioSource", &ClickHitTool::audioSource);
    schema.Field("swingClip", &ClickHitTool::swingClip);
    schema.Field("hitClip", &ClickHitTool::hitClip);
    schema.Field("swingAnimation", &ClickHitTool::swingAnimation);
    schema.Field("rayOrigin", &ClickHitTool::rayOrigin);
    schema.Field("layerMask", &ClickHitTool::layerMask);
    schema.Field("impactPrefab", &ClickHitTool::impactPrefab);
    schema.Action("Swing", &ClickHitTool::Swing);
}

void ClickHitTool::Swing()
{
    if (swingAnimation) {
        // Stopping first makes a click during a swing start the animation again from the
        // beginning.
        swingAnimation->Stop();
        swingAnimation->Play();
    }
    Play(swingClip);
    const auto hit = Physics::Raycast(rayOrigin->Position(), rayOrigin->Forward(), Reach, {layerMask});
    // The component is looked for on the collider's own object, so a collider on a child object
    // does not count as a hit.
    const auto creature = hit ? hit->collider->GetComponent<WanderingCreature>() : nullptr;
    if (!creature || creature->IsGone())
        return;

    // Set before Die, so that whatever runs inside that call can already tell who was responsible.
    creature->killedByPlayer = true;
    creature->Die();
    if (impactPrefab)
        Destroy(Instantiate(impactPrefab, hit->point, Quaternion::Identity), ImpactLifetime);
    if (activityCounter)
        activityCounter->Increment();
    Play(hitClip);
}

void ClickHitTool::Start()
{
    // Looked up once, at the start. A scene may have no counter, so Swing checks for it before
    // counting.
    activityCounter = FindObjectOfType<ActivityCounter>();
}

void ClickHitTool::Update()
{
    if (Input::GetKeyDown(KeyCode::Mouse0))
        Swing();
}

void ClickHitTool::Play(Ref<AudioClip> clip) const
{
    if (audioSource)
        audioSource->PlayOneShot(clip);
}

}  // namespace cw
