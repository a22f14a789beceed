/*
 * Steps a state machine once per frame and turns the current state into a pose and a root motion.
 * OnEnable installs the frame callback; Advance then picks the state, moves its clock on, samples
 * its clips onto the transform and lastly hands on the motion. That order matters, as MoveRoot
 * uses the deltas that PlayState has just left behind. An index of `states.size()` or more means
 * there is no current state, and Advance then stops short.
 */
#include "platform/animation/animator.h"

#include "platform/scene/schema.h"

namespace cw {
namespace {

/// `states.size()` for an unknown name.
std::size_t IndexOf(const std::vector<AnimatorState>& states, const std::string& name)
{
    return std::ranges::find(states, name, &AnimatorState::name) - states.begin();
}

}  // namespace

void AnimatorBlend::Describe(Schema<AnimatorBlend>& schema)
{
    schema.Field("clip", &AnimatorBlend::clip);
    schema.Field("parameter", &AnimatorBlend::parameter);
    schema.Field("fullAt", &AnimatorBlend::fullAt);
}

void AnimatorTransition::Describe(Schema<AnimatorTransition>& schema)
{
    schema.Field("to", &AnimatorTransition::to);
    schema.Field("parameter", &AnimatorTransition::parameter);
    schema.Field("equals", &AnimatorTransition::equals);
    schema.Field("fadeTime", &AnimatorTransition::fadeTime);
}

void AnimatorState::Describe(Schema<AnimatorState>& schema)
{
    schema.Field("name", &AnimatorState::name);
    schema.Field("clip", &AnimatorState::clip);
    schema.Field("blends", &AnimatorState::blends);
    schema.Field("transitions", &AnimatorState::transitions);
}

void Animator::Describe(Schema<Animator>& schema)
{
    schema.Field("states", &Animator::states);
    schema.Field("applyRootMotion", &Animator::applyRootMotion);
    schema.Action("Play", &Animator::Play);
    schema.Check([](const Animator& animator) -> std::string {
        for (const AnimatorState& state : animator.states)
            for (const AnimatorTransition& transition : state.transitions)
                if (IndexOf(animator.states, transition.to) == animator.states.size())
                    return "there is no state named " + transition.to;
        return {};
    });
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    // The map compares without converting, so a std::string is built only when a parameter is
    // first set.
    if (const auto known = parameters.find(parameter); known != parameters.end())
        known->second = value;
    else
        parameters.emplace(parameter, value);
}

float Animator::GetFloat(std::string_view parameter) const
{
    const auto known = parameters.find(parameter);
    return known == parameters.end() ? 0 : known->second;
}

std::string_view Animator::CurrentState() const
{
    return current < states.size() ? std::string_view(states[current].name) : std::string_view();
}

void Animator::Rebind()
{
    parameters.clear();
    Restart();
    if (!states.empty())
        PlayState(states.front(), 0);
}

void Animator::Restart()
{
    current = 0;
    stateTime = 0;
    fadeLeft = 0;
    // Looked up only here, so a handler added later goes unnoticed until the next enable or
    // Rebind.
    rootMotionHandler = GetComponentInParent<IRootMotionHandler>();
}

void Animator::OnEnable()
{
    // Parameters outlive a disable; only Rebind clears them.
    Restart();
    playback = LoopSystem(Phase::Animation, [this] { Advance(Time::DeltaTime()); });
}

void Animator::Advance(float deltaTime)
{
    FollowTransitions();
    if (current >= states.size())
        return;
    stateTime += deltaTime;
    PlayState(states[current], deltaTime);
    MoveRoot();
}

void Animator::FollowTransitions()
{
    if (current >= states.size())
        return;
    for (const AnimatorTransition& transition : states[current].transitions) {
        if (GetBool(transition.parameter) == transition.equals) {
            // At most one step per frame: the new state's own transitions wait for the next
            // Advance, so two states that lead to each other cannot loop here.
            current = IndexOf(states, transition.to);
            stateTime = 0;
            fadeLeft = transition.fadeTime;
            return;
        }
    }
}

void Animator::PlayState(const AnimatorState& state, float deltaTime)
{
    // Covering this share of what is left each frame makes the fade arrive exactly on time.
    const float fade = Mathf::Progress(deltaTime, fadeLeft);
    // In a fade of 0.15 seconds, frames of 0.05 cover a third, then half of the rest, then all of
    // it.
    fadeLeft -= deltaTime;

    Vector3 velocity;
    float turnSpeed = 0;
    // Each clip pulls the pose left by those before it, so the state's own goes first and later
    // blends lie on top. The fade scales only the pose: root motion has its full strength from the
    // first frame.
    const auto mix = [&](Ref<AnimationClip> clip, float weight) {
        if (!clip || weight == 0)
            return;
        clip->Sample(*transform, static_cast<float>(stateTime), weight * fade);
        velocity += clip->rootVelocity * weight;
        turnSpeed += clip->rootTurnSpeed * weight;
    };
    mix(state.clip, 1);
    // With `fullAt` 4 and the parameter at 1, the weight is 0.25.
    for (const AnimatorBlend& blend : state.blends)
        mix(blend.clip, Mathf::InverseLerp(0, blend.fullAt, GetFloat(blend.parameter)));

    deltaPosition = transform->TransformDirection(velocity * deltaTime);
    deltaRotation = Quaternion::AngleAxis(turnSpeed * deltaTime, transform->Up());
}

void Animator::MoveRoot()
{
    // A handler takes precedence even when `applyRootMotion` is set. Otherwise the turn is
    // multiplied from the left, because it is in world space.
    if (rootMotionHandler)
        Guarded(this, "OnAnimatorMove", [this] { rootMotionHandler->OnAnimatorMove(); });
    else if (applyRootMotion)
        transform->SetPositionAndRotation(transform->Position() + deltaPosition, deltaRotation * transform->Rotation());
}

}  // namespace cw
