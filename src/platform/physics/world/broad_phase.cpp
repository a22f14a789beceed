/*
 * Sorts collider proxies into four bounding-volume trees and keeps them up to date as colliders
 * change, move or go. Place and Remove edit the leaves, Rebalance rebuilds a tree that has grown
 * enough, and Recall gathers the proxies around a small search so that its neighbours can reuse
 * them. That gathered list holds plain pointers, so both Place and Remove discard it first.
 */
#include "platform/physics/world/broad_phase.h"

#include <bit>

namespace cw {
namespace {

/// A mover's leaf is roomier than its collider, most of all ahead of it, so that most moves leave the tree alone.
constexpr double Slack = 0.25;  ///< Metres.
// A move of 0.02 metres gives a lead of 0.48; from 0.0625 metres on, MaxLead caps it.
constexpr double MovesAhead = 24;
constexpr double MaxLead = 1.5;  ///< Metres.

// Metres.
constexpr double NeighbourhoodMargin = 0.7;
constexpr double LargestSmallSearch = 5;

constexpr int MinAdditionsToRebalance = 32;

int IndexOf(BroadPhase::Trees tree)
{
    // Takes a single tree, not a union: Bodies, which is 4, gives index 2.
    return std::countr_zero(static_cast<unsigned>(tree));
}

BroadPhase::Trees TreeFor(const ColliderProxy& proxy)
{
    // Tested first, so that a trigger on a dynamic body stays out of Bodies.
    if (proxy.trigger)
        return BroadPhase::Triggers;
    if (proxy.Dynamic())
        return BroadPhase::Bodies;
    return proxy.everMoved ? BroadPhase::Movers : BroadPhase::Scenery;
}

btDbvtVolume VolumeOf(const geometry::Aabb& bounds)
{
    return btDbvtVolume::FromMM(bounds.min, bounds.max);
}

}  // namespace

void BroadPhase::Place(ColliderProxy& proxy, const geometry::Aabb& before)
{
    recent.region.reset();
    const int index = IndexOf(TreeFor(proxy));
    // Remove clears the leaf, so a proxy that changes trees is inserted afresh below.
    if (index != proxy.tree || !proxy.HasShape())
        Remove(proxy);
    if (!proxy.HasShape())
        return;

    Tree& tree = trees[index];
    // Layers are added but not taken away on removal. Holding may therefore name a tree in vain,
    // but does not miss one.
    tree.layers = tree.layers | LayerMask::Of(proxy.layer);
    if (!proxy.leaf) {
        proxy.leaf = tree.nodes.insert(VolumeOf(proxy.bounds), &proxy);
        proxy.tree = index;
        ++tree.additions;
    } else if (!proxy.leaf->volume.Contain(VolumeOf(proxy.bounds))) {
        // Reached only when the collider has left its leaf's box. The lead follows the shift of
        // the minimum corner.
        btVector3 lead = (proxy.bounds.min - before.min) * MovesAhead;
        if (lead.length() > MaxLead)
            lead *= MaxLead / lead.length();
        btDbvtVolume roomy = VolumeOf(proxy.bounds.Grown(Slack).Swept(lead));
        tree.nodes.update(proxy.leaf, roomy);
    }
}

void BroadPhase::Remove(ColliderProxy& proxy)
{
    recent.region.reset();
    if (proxy.leaf)
        trees[proxy.tree].nodes.remove(std::exchange(proxy.leaf, nullptr));
}

void BroadPhase::Rebalance()
{
    // Leaves that arrive in rows make a tree lopsided. Bullet's gradual repair depends on addresses, so it is not used.
    constexpr int leavesJoinedBottomUp = 4;
    for (Tree& tree : trees) {
        // A tree of 100 leaves waits for 50 additions, a small one for 32.
        if (tree.additions >= std::max(MinAdditionsToRebalance, tree.nodes.m_leaves / 2)) {
            tree.nodes.optimizeTopDown(leavesJoinedBottomUp);
            tree.additions = 0;
        }
    }
}

bool BroadPhase::Recall(const geometry::Aabb& region) const
{
    // An overflowed region is remembered too, so that a crowded spot is not gathered again for
    // each search.
    if (recent.region && VolumeOf(*recent.region).Contain(VolumeOf(region)))
        return !recent.overflowed;
    if (region.min.distance2(region.max) > LargestSmallSearch * LargestSmallSearch)
        return false;
    recent.region = region.Grown(NeighbourhoodMargin);
    recent.count = 0;
    recent.overflowed = false;
    // Gathers from all the trees, since later searches may ask for other ones.
    ForEachIn(*recent.region, All, [&](ColliderProxy& proxy) {
        // Set only by a proxy that finds the array full, so exactly 48 proxies still fit.
        recent.overflowed = recent.count == recent.proxies.size();
        if (!recent.overflowed)
            recent.proxies[recent.count++] = &proxy;
        return !recent.overflowed;
    });
    return !recent.overflowed;
}

bool BroadPhase::HasTriggers() const
{
    return !trees[IndexOf(Triggers)].nodes.empty();
}

BroadPhase::Trees BroadPhase::Holding(LayerMask layers, Trees candidates) const
{
    unsigned holding = 0;
    for (std::size_t i = 0; i < trees.size(); ++i) {
        if ((trees[i].layers & layers) != LayerMask::Nothing)
            holding |= 1u << i;
    }
    return static_cast<Trees>(holding & candidates);
}

BroadPhase::Corridor::Corridor(const geometry::Aabb& start, const geometry::Path& move) : path(move)
{
    // Both keep a path that lies exactly in the plane of a face from giving 0 * infinity, or being lost to rounding.
    constexpr double width = 1e-9;
    constexpr double standstill = 1e30;
    // On an axis with no movement, the margin gives 1e-9 * 1e30 = 1e21 metres. That axis then sets
    // no limit for a box level with the start, and rules out one that lies apart.
    region = start.Grown(width);
    for (int axis = 0; axis < 3; ++axis)
        slowness[axis] = path.direction[axis] == 0 ? standstill : 1 / path.direction[axis];
}

}  // namespace cw
