#pragma once

#include "platform/physics/geometry/casts.h"
#include "platform/physics/world/collider_proxy.h"
#include "platform/scene/layers.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <span>

namespace cw {

/// Finds the colliders near a query. They are sorted into several bounding-volume trees, so that movers do not disturb
/// the scenery's tree and a search for triggers or bodies looks at nothing else. Searching allocates nothing.
class BroadPhase {
public:
    /// A set of trees.
    enum Trees : unsigned {
        Scenery = 1,
        Movers = 2,
        Bodies = 4,  ///< The solid colliders of dynamic bodies.
        Triggers = 8,
        Solids = Scenery | Movers | Bodies,
        All = Solids | Triggers,
    };

    /// Adds the proxy, or follows a change; `before` is where it was.
    void Place(ColliderProxy& proxy, const geometry::Aabb& before);
    void Remove(ColliderProxy& proxy);
    /// Call it after a batch of changes.
    void Rebalance();
    bool HasTriggers() const;
    /// Those of `candidates` that may hold a collider on one of these layers.
    Trees Holding(LayerMask layers, Trees candidates) const;

    /// Calls `visit(proxy)` for each collider whose bounds touch `region`, until it returns false.
    template <class Visit>
    void ForEachIn(const geometry::Aabb& region, Trees which, Visit visit) const
    {
        Search(
            which,
            [&](const btVector3& min, const btVector3& max) {
                return region.Touches({min, max});
            },
            visit);
    }

    /// The same, in the same order, but faster for a run of small searches around one spot, such as a character's step.
    /// `visit` must not start another search.
    template <class Visit>
    void ForEachNear(const geometry::Aabb& region, Trees which, Visit visit) const
    {
        if (!Recall(region))
            return ForEachIn(region, which, visit);
        for (ColliderProxy* proxy : std::span(recent.proxies).first(recent.count)) {
            if ((which & 1u << proxy->tree) && region.Touches(proxy->bounds) && !visit(*proxy))
                return;
        }
    }

    /// The same for a region that moves along `path`, which `visit` may shorten.
    template <class Visit>
    void ForEachAlong(const geometry::Aabb& region, const geometry::Path& path, Trees which, Visit visit) const
    {
        if (path.length < shortPath)
            return ForEachNear(region.Swept(path.direction * path.length), which, visit);
        const Corridor corridor(region, path);
        Search(
            which, [&](const btVector3& min, const btVector3& max) { return corridor.Touches(min, max); }, visit);
    }

private:
    /// Metres. The box around a move this short is a cheaper test than the move itself, and nearly as tight.
    static constexpr double shortPath = 3;

    struct Tree {
        btDbvt nodes;
        LayerMask layers;   ///< Of every collider that it has ever held.
        int additions = 0;  ///< Since it was last balanced.
    };

    /// Everything around the last small search.
    struct Neighbourhood {
        std::optional<geometry::Aabb> region;
        std::array<ColliderProxy*, 48> proxies;
        std::size_t count = 0;
        bool overflowed = false;
    };

    class Corridor {
    public:
        Corridor(const geometry::Aabb& start, const geometry::Path& move);

        bool Touches(const btVector3& min, const btVector3& max) const
        {
            btVector3 enter = (min - region.max) * slowness;
            btVector3 leave = (max - region.min) * slowness;
            const btVector3 first = enter;
            enter.setMin(leave);
            leave.setMax(first);
            return std::max({enter.x(), enter.y(), enter.z(), 0.0}) <=
                   std::min({leave.x(), leave.y(), leave.z(), path.length});
        }

    private:
        geometry::Aabb region;
        const geometry::Path& path;
        btVector3 slowness;  ///< Metres of path for each metre along an axis.
    };

    /// Makes `recent` cover the region; false when the region is too large or too crowded for that.
    bool Recall(const geometry::Aabb& region) const;

    template <class Test, class Visit>
    void Search(Trees which, const Test& touches, Visit& visit) const
    {
        for (std::size_t i = 0; i < trees.size(); ++i) {
            if ((which & 1u << i) && trees[i].nodes.m_root && !Descend(trees[i].nodes.m_root, touches, visit))
                return;
        }
    }

    template <class Test, class Visit>
    static bool Descend(const btDbvtNode* node, const Test& touches, Visit& visit)
    {
        for (; touches(node->volume.Mins(), node->volume.Maxs()); node = node->childs[1]) {
            if (node->isleaf()) {
                auto& proxy = *static_cast<ColliderProxy*>(node->data);
                return !touches(proxy.bounds.min, proxy.bounds.max) || visit(proxy);
            }
            if (!Descend(node->childs[0], touches, visit))
                return false;
        }
        return true;
    }

    std::array<Tree, 4> trees;
    mutable Neighbourhood recent;
};

}  // namespace cw
