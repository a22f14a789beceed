/*
 * Shoots a hook at the nearest huntable critter in range, takes it and reels the hook in. While
 * armed, each frame moves the hook towards the target found the frame before and then searches
 * again; once a critter is taken, ReelIn brings the hook to its anchor and sets holding. The catch
 * is kept in PlayerPrefs under FlagKey, and Release arms the catcher again.
 */
#include "world/machines/creature_catcher.h"

#include "core/save/saveable_behaviour.h"
#include "platform/audio/audio_source.h"
#include "platform/rendering/line_renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"

namespace cw {

void CreatureCatcher::Describe(Schema<CreatureCatcher>& schema)
{
    schema.Field("range", &CreatureCatcher::range);
    schema.Field("hookSpeed", &CreatureCatcher::hookSpeed);
    schema.Field("line", &CreatureCatcher::line);
    schema.Field("aim", &CreatureCatcher::aim);
    schema.Field("hook", &CreatureCatcher::hook);
    schema.Field("hookAnchor", &CreatureCatcher::hookAnchor);
    schema.Field("heldVisual", &CreatureCatcher::heldVisual);
    schema.Field("audioSource", &CreatureCatcher::audioSource);
    schema.Field("catchClip", &CreatureCatcher::catchClip);
    schema.Field("flyClip", &CreatureCatcher::flyClip);
    schema.Field("customId", &CreatureCatcher::customId);
    schema.Action("Release", &CreatureCatcher::Release);
    schema.Action("LoadFlag", &CreatureCatcher::LoadFlag);
    schema.Action("SaveFlag", &CreatureCatcher::SaveFlag);
    schema.Action("DeleteFlag", &CreatureCatcher::DeleteFlag);
    schema.Action("ApplyHeldState", &CreatureCatcher::ApplyHeldState);
}

void CreatureCatcher::Release()
{
    // Acts only when the catch is in: while the hook is still on its way back, holding is false
    // and nothing happens.
    if (!std::exchange(holding, false))
        return;
    ApplyHeldState();
    SaveFlag();
}

void CreatureCatcher::LoadFlag()
{
    // A key that was never stored reads as 0, hence empty.
    holding = PlayerPrefs::GetInt(FlagKey()) == 1;
    flagLoaded = true;
    Log::Info("{} starts {}", DebugName(), holding ? "with a catch" : "empty");
}

void CreatureCatcher::SaveFlag() const
{
    // Not simply holding: ShootHook saves while the hook is still out, when holding is false
    // though a critter has been taken.
    const bool hasCatch = HasCatch();
    PlayerPrefs::SetInt(FlagKey(), hasCatch ? 1 : 0);
    PlayerPrefs::Save();
    Log::Info("{} is stored {}", DebugName(), hasCatch ? "with a catch" : "empty");
}

void CreatureCatcher::DeleteFlag() const
{
    PlayerPrefs::DeleteKey(FlagKey());
    PlayerPrefs::Save();
    Log::Info("{} is no longer stored", DebugName());
}

void CreatureCatcher::ApplyHeldState()
{
    SetActive(heldVisual, holding);
    armed = !holding;
}

void CreatureCatcher::Start()
{
    LoadFlag();
    ApplyHeldState();
    if (hook && hookAnchor)
        return DrawLine();
    Log::Error("{} needs a hook and its anchor", DebugName());
    // MoveHook and DrawLine use the hook and its anchor without a test, so Update must not run
    // when either is absent.
    SetEnabled(false);
}

void CreatureCatcher::Update()
{
    // Comes before the search, and armed is read again below, so a catch in this frame is followed
    // by reeling in at once.
    if (armed && target)
        ShootHook();
    if (armed)
        FindTarget();
    else
        ReelIn();
}

void CreatureCatcher::OnApplicationPause(bool paused)
{
    // One that has not started yet would store "empty" over its catch.
    if (paused && flagLoaded)
        SaveFlag();
}

void CreatureCatcher::ShootHook()
{
    Play(flyClip);
    const Vector3 prey = target->transform->Position();
    const bool reached = MoveHook(prey);
    hook->LookAt(prey);
    // The target is given up only on arrival. If Take fails the catcher stays armed, and
    // FindTarget chooses anew in the same frame.
    if (!reached || !std::exchange(target, nullptr)->Take())
        return;
    Play(catchClip);
    armed = false;
    // The critter has left the world, so a game that ends before the hook is back must not lose it.
    SaveFlag();
}

void CreatureCatcher::ReelIn()
{
    // MoveHook runs even when the catch is held, which keeps the hook at its anchor; the exchange
    // lets the lines below run only on the first arrival.
    if (!MoveHook(hookAnchor->Position()) || std::exchange(holding, true))
        return;
    ApplyHeldState();
    SaveFlag();
}

void CreatureCatcher::FindTarget()
{
    bestDistance = Mathf::Infinity;
    target = nullptr;
    const auto registry = WorldRegistry::Instance();
    if (!registry)
        return;
    const Vector3 here = transform->Position();
    for (const Ref<WanderingCreature>& creature : registry->Creatures) {
        if (!creature || !creature->IsHuntable())
            continue;
        const float distance = Vector3::Distance(creature->transform->Position(), here);
        // Measured from the catcher, not from the hook. Both bounds are inclusive, so of two
        // equally near critters the later one in the list wins.
        if (distance <= bestDistance && distance <= range) {
            target = creature;
            bestDistance = distance;
        }
    }
    if (target && aim)
        aim->LookAt(target->transform->Position());
}

bool CreatureCatcher::MoveHook(Vector3 goal)
{
    constexpr float reach = 0.2f;
    hook->SetPosition(Vector3::MoveTowards(hook->Position(), goal, hookSpeed * Time::DeltaTime()));
    DrawLine();
    return Vector3::Distance(hook->Position(), goal) < reach;
}

void CreatureCatcher::DrawLine() const
{
    if (line)
        line->positions = {hookAnchor->Position(), hook->Position()};
}

void CreatureCatcher::Play(const Ref<AudioClip>& clip) const
{
    if (audioSource)
        audioSource->PlayOneShot(clip);
}

std::string CreatureCatcher::FlagKey() const
{
    const auto saveable = GetComponentInParent<SaveableBehaviour>(Include::Inactive);
    // The first name available is used: customId, then the Id of the SaveableBehaviour, then the
    // object's path. A customId of "pen" gives "catcher.pen.holding", and catchers with the same
    // customId share one flag.
    return Format("catcher.{}.holding", !customId.empty() ? customId : saveable ? saveable->Id() : gameObject->Path());
}

}  // namespace cw
