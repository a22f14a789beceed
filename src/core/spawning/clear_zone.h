#pragma once

#include "platform/math/color.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/singleton.h"

namespace cw {

class Collider;
class ItemStore;
class Material;

/// Whether the scene's clear zone is free.
class ZoneClearFlag : public Behaviour, public Singleton<ZoneClearFlag> {
public:
    bool clear = false;

    static void Describe(Schema<ZoneClearFlag>& schema);

private:
    void Awake() override { TakeInstance(); }
};

/// Marks one object of the scene, for code to find as Instance().
class StaticInstanceMarker : public Behaviour, public Singleton<StaticInstanceMarker> {
    void Awake() override { TakeInstance(); }
};

/// A trigger over ground that machines must keep off, so that what is there can still be reached and aimed at: a shop's
/// counter, a delivery pad. A preview that touches it says why it cannot be placed.
class KeepClearZone : public Behaviour {
public:
    std::string reason;  ///< For the player.

    static void Describe(Schema<KeepClearZone>& schema);
};

/// A trigger that turns red, and forbids placing, while something other than the ground is in it. It keeps track of
/// what is inside, so that it turns green only when the last of it has left.
class ClearZoneIndicator : public Behaviour, public ITriggerHandler {
public:
    Ref<Material> indicatorMaterial;
    bool useZoneFlag = false;  ///< Reports to the ZoneClearFlag in place of the store.

    static void Describe(Schema<ClearZoneIndicator>& schema);

    /// What is in the zone now, in the order it came in.
    const std::vector<Ref<Collider>>& Blockers() const { return inside; }

private:
    void Start() override;
    void OnDisable() override { inside.clear(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Report(bool clear);
    void AllowPlacing(bool allowed);
    void Paint(Color color) const;

    Ref<ItemStore> itemStore;
    std::vector<Ref<Collider>> inside;  ///< Whatever blocks the zone.
};

}  // namespace cw
