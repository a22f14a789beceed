#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;
class AudioSource;
class LineRenderer;
class WanderingCreature;

/// Shoots a hook on a line at the nearest critter, reels it in and holds it until it is released. The hook comes back
/// only with a catch. Whether it holds one is kept in the preferences.
class CreatureCatcher : public Behaviour {
public:
    bool armed = false;
    float range = 0;      ///< Metres.
    float hookSpeed = 0;  ///< Metres per second, both ways.
    Ref<LineRenderer> line;
    Ref<Transform> aim;  ///< Turned towards the target.
    Ref<Transform> hook;
    Ref<Transform> hookAnchor;
    Ref<GameObject> heldVisual;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> catchClip;
    Ref<AudioClip> flyClip;  ///< Played in every frame of the hook's flight, so keep it short and quiet.
    std::string customId;    ///< Empty goes by the id of its saveable, or else by its path.

    static void Describe(Schema<CreatureCatcher>& schema);

    bool Holding() const { return holding; }
    /// Gives up the catch and arms it again. Does nothing without one.
    void Release();
    void LoadFlag();
    void SaveFlag() const;
    void DeleteFlag() const;
    void ApplyHeldState();

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    /// Holding one, or reeling one in: the hook comes back only with a catch.
    bool HasCatch() const { return holding || (flagLoaded && !armed); }
    void ShootHook();
    void ReelIn();
    void FindTarget();
    /// True when the hook has got there.
    bool MoveHook(Vector3 goal);
    void DrawLine() const;
    void Play(const Ref<AudioClip>& clip) const;
    std::string FlagKey() const;

    bool holding = false;
    bool flagLoaded = false;
    float bestDistance = 0;
    Ref<WanderingCreature> target;
};

}  // namespace cw
