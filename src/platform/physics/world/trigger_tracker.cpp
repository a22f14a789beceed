/*
 * Finds which colliders have begun or ceased to overlap a trigger and tells the handlers on both
 * sides. Examine compares fresh overlaps with the stored partners and only queues the differences;
 * SendMessages later updates the partner lists and calls the handlers. Partnership is kept on both
 * proxies, so each change is written twice. Release bypasses the queue for a collider that is
 * leaving.
 */
#include "platform/physics/world/trigger_tracker.h"

#include "platform/physics/geometry/overlaps.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/scene_manager.h"

namespace cw {
namespace {

bool Holds(const std::vector<Ref<Collider>>& colliders, const Ref<Collider>& collider)
{
    return std::ranges::find(colliders, collider.Id(), &Ref<Collider>::Id) != colliders.end();
}

bool ArePartners(const Ref<Collider>& first, const Ref<Collider>& second)
{
    return first && second && Holds(ColliderProxy::Of(*first).triggerPartners, second);
}

void SetPartner(Collider& collider, Collider& other, bool partner)
{
    auto& partners = ColliderProxy::Of(collider).triggerPartners;
    if (partner)
        partners.emplace_back(other);
    else
        std::erase(partners, &other);
}

void Tell(const Collider& collider, Collider& other, bool entered)
{
    const Ref<Rigidbody> body = ColliderProxy::Of(collider).body;
    // The body's object is told too, but only when it is a different one, or it would hear of the
    // same contact twice.
    const Ref<GameObject> bodyObject = body && body->gameObject != collider.gameObject ? body->gameObject : nullptr;
    for (const Ref<GameObject>& object : {collider.gameObject, bodyObject}) {
        if (!object || !object->ActiveInHierarchy())
            continue;
        if (entered)
            object->Send<ITriggerHandler>("OnTriggerEnter", [&](auto& handler) { handler.OnTriggerEnter(other); });
        else
            object->Send<ITriggerHandler>("OnTriggerExit", [&](auto& handler) { handler.OnTriggerExit(other); });
    }
}

}  // namespace

// The exact overlap test comes last because it may have to build world shapes that the cheaper
// tests make unnecessary.
bool TriggerTracker::SetOff(const ColliderProxy& first, const ColliderProxy& second) const
{
    const bool sameThing =
        first.collider.gameObject == second.collider.gameObject || (first.body && first.body == second.body);
    return !sameThing && matrix.Meet(first.layer, second.layer) && geometry::Overlap(first.Shape(), second.Shape());
}

void TriggerTracker::Examine(const ColliderProxy& proxy)
{
    found.clear();
    if (proxy.HasShape()) {
        // A solid collider can only set off triggers, whereas a trigger is set off by either kind.
        colliders.ForEachIn(proxy.bounds, proxy.trigger ? BroadPhase::All : BroadPhase::Triggers,
                            [&](const ColliderProxy& other) {
                                if (SetOff(proxy, other))
                                    found.emplace_back(other.collider);
                                return true;
                            });
    }
    // When both colliders of a pair have moved, each examination queues the same change.
    // SendMessages drops the second, because by then the partner lists already agree with it.
    for (const Ref<Collider>& partner : proxy.triggerPartners) {
        if (!Holds(found, partner))
            changes.push_back({proxy.collider, partner, false});
    }
    for (const Ref<Collider>& other : found) {
        if (!Holds(proxy.triggerPartners, other))
            changes.push_back({proxy.collider, other, true});
    }
}

void TriggerTracker::SendMessages()
{
    if (changes.empty())
        return;
    // Taking the queue away first means that changes noted while handlers run go into a new one
    // and do not disturb this loop.
    std::vector<Change> pending = std::exchange(changes, {});
    // Whatever goes from one zone straight into the next leaves the first before it enters the second.
    std::ranges::stable_sort(pending, {}, &Change::entered);
    for (const auto& [first, second, entered] : pending) {
        // Checked anew for each change, since an earlier handler may have destroyed or disabled
        // either collider.
        const bool bothThere = first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled();
        if (!bothThere || ArePartners(first, second) == entered)
            continue;
        // Both lists are updated before anyone is told, so a handler that disables a collider lets
        // Release find the true partners.
        SetPartner(*first, *second, entered);
        SetPartner(*second, *first, entered);
        Tell(*first, *second, entered);
        // The first handler may have ended this very overlap, in which case the second side must
        // not hear of it as if it still held.
        if (first && second && ArePartners(first, second) == entered)
            Tell(*second, *first, entered);
    }
}

void TriggerTracker::Release(ColliderProxy& proxy)
{
    // Every link is undone before the first message, so handlers do not meet a half-released
    // collider. Only the partners are told, not the one that leaves.
    const std::vector<Ref<Collider>> partners = std::exchange(proxy.triggerPartners, {});
    for (const Ref<Collider>& partner : partners)
        SetPartner(*partner, proxy.collider, false);
    if (SceneManager::IsUnloading())
        return;
    for (const Ref<Collider>& partner : partners) {
        if (partner)
            Tell(*partner, proxy.collider, false);
    }
}

}  // namespace cw
