#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/loop_system.h"

#include <map>

namespace cw {

/// A clip mixed over a state's own: not at all while the parameter is 0, and fully once it reaches `fullAt`.
struct AnimatorBlend {
    Ref<AnimationClip> clip;
    std::string parameter;
    float fullAt = 1;  ///< May be negative.

    static void Describe(Schema<AnimatorBlend>& schema);
};

/// Leaves for the state `to` when a bool parameter has the value `equals`.
struct AnimatorTransition {
    std::string to;
    std::string parameter;
    bool equals = true;
    float fadeTime = 0.15f;  ///< Seconds.

    static void Describe(Schema<AnimatorTransition>& schema);
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    std::vector<AnimatorBlend> blends;
    std::vector<AnimatorTransition> transitions;  ///< The first that holds is taken.

    static void Describe(Schema<AnimatorState>& schema);
};

/// Implemented by a component on or above an Animator's object that moves the character itself.
class IRootMotionHandler {
public:
    /// The animator's deltas hold this frame's root motion, which it leaves unapplied.
    virtual void OnAnimatorMove() = 0;

protected:
    ~IRootMotionHandler() = default;
};

/// Animates its object from a small state machine that code steers through named parameters.
///
/// The root motions of a state's clips add up, each by its weight. The sum goes to the nearest IRootMotionHandler
/// that was there when the animator was enabled.
class Animator : public Behaviour {
public:
    std::vector<AnimatorState> states;  ///< It starts in the first.
    bool applyRootMotion = false;       ///< Without a handler, root motion moves the animator's own object.

    static void Describe(Schema<Animator>& schema);

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// A parameter that was never set is 0, or false.
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

    /// Plays the current state again from its start.
    void Play() { stateTime = 0; }
    /// Forgets all parameters, and poses its object as at the start of the first state.
    void Rebind();
    /// Empty without states.
    std::string_view CurrentState() const;

    /// This frame's root motion, in world space.
    Vector3 DeltaPosition() const { return deltaPosition; }
    Quaternion DeltaRotation() const { return deltaRotation; }

private:
    void OnEnable() override;
    void OnDisable() override { playback = {}; }
    void Restart();
    void Advance(float deltaTime);
    void FollowTransitions();
    void PlayState(const AnimatorState& state, float deltaTime);
    void MoveRoot();

    std::map<std::string, float, std::less<>> parameters;
    std::size_t current = 0;
    double stateTime = 0;
    float fadeLeft = 0;
    Vector3 deltaPosition;
    Quaternion deltaRotation;
    Ref<IRootMotionHandler> rootMotionHandler;
    LoopSystem playback;
};

}  // namespace cw
