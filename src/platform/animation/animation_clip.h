#pragma once

#include "platform/scene/transform.h"

#include <span>

namespace cw {

/// Keyframes for the local pose of one transform. A key is `[time, x, y, z]`, and keys come in order of time.
/// A channel without keys leaves its part of the pose alone.
struct TransformTrack {
    std::string path;  ///< From the animated object down; empty for that object itself.
    std::vector<Vector4> position;
    std::vector<Vector4> rotation;  ///< Euler angles, blended as numbers: 0 to 360 is a full turn.
    std::vector<Vector4> scale;
    bool eased = true;  ///< Slows into and out of each key; otherwise the motion is linear.

    static void Describe(Schema<TransformTrack>& schema);
};

/// A keyframed motion of an object and its descendants.
class AnimationClip : public Asset {
public:
    std::vector<TransformTrack> tracks;
    bool loop = false;
    /// Root motion: how the clip carries the whole character, in its own space. Only an Animator uses it.
    Vector3 rootVelocity;
    float rootTurnSpeed = 0;  ///< Degrees per second about the character's up.

    static void Describe(Schema<AnimationClip>& schema);

    /// The time of the last key.
    float Length() const;
    /// Poses `root` as at `time`, which wraps if the clip loops. A weight below 1 goes only that share of the way from
    /// the present pose. Tracks whose path leads nowhere are skipped.
    void Sample(Transform& root, float time, float weight = 1) const { Sample(Bind(root), time, weight); }
    /// The object that each track moves, in the order of the tracks; null where a path leads nowhere.
    std::vector<Ref<Transform>> Bind(Transform& root) const;
    /// The same with the targets that Bind found, which spares a search by name for each track.
    void Sample(std::span<const Ref<Transform>> targets, float time, float weight = 1) const;
};

}  // namespace cw
