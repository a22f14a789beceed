#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

#include <array>

namespace cw {

class AudioClip;
class AudioSource;
class Collider;
class Damageable;
class LifecycleEvents;
class Material;
class NavMeshAgent;

/// A critter. By day it wanders; at night it walks to a placed object and bites it, faster and harder the more of them
/// there are. Times are in seconds and distances in metres.
class WanderingCreature : public Behaviour {
public:
    static constexpr std::string_view FlashTag = "CreatureFlash";
    static constexpr std::string_view DeadTag = "DeadCreature";

    Ref<NavMeshAgent> agent;
    Ref<GameObject> spawnerMarker;  ///< Shown on those that belong to a nest.
    float minSpeed = 2;
    float maxSpeed = 5;
    /// The two poses of the walk, shown in turn. When they hold the same parts in other places, the walk shows the
    /// second by moving the first's parts into its places, and fires the poses' LifecycleEvents as switching them
    /// would: a crowd swaps poses many times a second, and switching objects reaches each of their parts.
    Ref<GameObject> walkFrameA;
    Ref<GameObject> walkFrameB;  ///< Stays hidden while the parts of walkFrameA take its places.
    Ref<GameObject> deadVisual;
    float wanderInterval = 10;
    float frameTime = 0.5f;
    float runDuration = 3;
    float eatRange = 2.5f;
    float idleDistance = 1.2f;  ///< This near to its destination it stops stepping.
    bool isProtected = false;   ///< Takes no damage, and is not listed for hunters.
    Ref<Transform> home;
    float Health = 100;
    bool Claimed = false;            ///< Set by a hunter that has chosen it, to keep the others off.
    bool killedByPlayer = false;     ///< Set before Die to leave `playerDeathPrefab` behind.
    bool goHome = false;             ///< Wanders to `home`, while there is one, instead of at random.
    Ref<Material> emissionMaterial;  ///< Glows at night.
    Ref<GameObject> flashObject;     ///< Carries a BriefFlash; found by FlashTag when not set.
    Ref<GameObject> deathPrefab;
    Ref<GameObject> playerDeathPrefab;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> deathClip;
    float searchRadius = 30;
    LayerMask foodLayers;

    static void Describe(Schema<WanderingCreature>& schema);

    /// Whether it is there to be hunted.
    bool IsHuntable() const { return Health >= 1 && !gone; }
    /// True once it has died or been taken; its object lasts to the end of that frame.
    bool IsGone() const { return gone; }
    bool IsEating() const { return eating; }
    bool IsRunning() const { return running; }

    /// A lethal amount kills it at its next update.
    void TakeDamage(float amount);
    /// Does nothing once it is gone.
    void Die();
    /// Removes it without a trace, for a hunter that carries it off. False when it is gone already.
    bool Take();
    void StopFeedingAndRun();

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    Routine CreatureRegisterRoutine();
    void LeaveRegistry() const;

    void FollowPhase(bool isNight);
    void AnimateWalk();
    void PrepareWalkParts();
    void PutWalkPartsInFirstPose();
    /// Puts each shared part in its place in the first pose (0) or the second (1).
    void PlaceWalkParts(std::size_t pose);
    void ShowWalkPose(bool second);
    void RefreshMultipliers();
    void UpdateSpeed();
    void Wander();
    void LeaveRemains();

    // Night feeding: wandering_creature_feeding.cpp.
    static bool IsEdible(const Ref<Damageable>& food);
    void Feed();
    void FindFood();
    void Approach();
    void Bite();
    void StopEating();

    float baseSpeed = 0;
    float baseFrameTime = 0;
    float frameTimer = 0;
    bool standing = false;  ///< It shows the first pose because it has arrived.
    float runTimer = 0;
    float wanderTimer = 0;
    bool running = false;
    Ref<Damageable> foodTarget;
    bool eating = false;
    int foodCount = 0;
    float speedMultiplier = 1;
    float biteMultiplier = 1;
    bool lastIsNight = false;
    bool emissionOn = false;
    bool initialised = false;
    bool gone = false;
    float multiplierTimer = 0;
    float nextBiteTime = 0;
    std::array<Ref<Collider>, 20> overlapHits;

    /// A part of the first walk pose, with its places in both poses.
    struct WalkPart {
        Ref<Transform> part;
        std::array<Vector3, 2> positions;
        std::array<Quaternion, 2> rotations;
    };
    std::vector<WalkPart> walkParts;  ///< Empty when the poses are switched as objects.
    std::array<Ref<LifecycleEvents>, 2> walkPoseEvents;
    bool showsSecondPose = false;
};

}  // namespace cw
