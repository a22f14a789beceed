/*
 * Turns keyed tracks into poses. Binding looks up one target per track, in track order, and
 * sampling pairs the two lists by index, evaluates the keys at a time and writes local transforms.
 * A key packs its time into x and its value into y, z and w. The keys must be in order of time,
 * which the schema checks.
 */
#include "platform/animation/animation_clip.h"

#include "platform/scene/schema.h"

namespace cw {
namespace {

float TimeOf(const Vector4& key)
{
    return key.x;
}

Vector3 ValueOf(const Vector4& key)
{
    return {key.y, key.z, key.w};
}

Vector3 Evaluate(const std::vector<Vector4>& keys, float time, bool eased)
{
    // Finds the first key later than `time`; the list must not be empty. With keys at 0, 1 and 3,
    // a time of 2 falls between the last two and t is 0.5. Where two keys share a time, the later
    // one takes over at once, and the span divided by is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, TimeOf);
    if (next == keys.begin())
        return ValueOf(keys.front());
    if (next == keys.end())
        return ValueOf(keys.back());

    const Vector4& previous = *(next - 1);
    const float t = Mathf::InverseLerp(TimeOf(previous), TimeOf(*next), time);
    return Vector3::Lerp(ValueOf(previous), ValueOf(*next), eased ? Mathf::SmoothStep(0, 1, t) : t);
}

void Pose(Transform& target, const TransformTrack& track, float time, float weight)
{
    const auto at = [&](const std::vector<Vector4>& keys) { return Evaluate(keys, time, track.eased); };
    // A clip at full weight, as a plain Animation plays, owes nothing to the present pose: blending with it would
    // read back every pose it writes, and turn through a slerp for nothing.
    if (weight >= 1) {
        if (!track.position.empty())
            target.SetLocalPosition(at(track.position));
        // The angles are blended as numbers before they become a quaternion, so keys of 0 and 360
        // degrees make a full turn. An empty list leaves that part of the pose untouched.
        if (!track.rotation.empty())
            target.SetLocalRotation(Quaternion::Euler(at(track.rotation)));
        if (!track.scale.empty())
            target.SetLocalScale(at(track.scale));
        return;
    }
    // Blends from the clip towards the present pose: a weight of 0.25 keeps three quarters of what
    // is there.
    if (!track.position.empty())
        target.SetLocalPosition(Vector3::Lerp(at(track.position), target.LocalPosition(), 1 - weight));
    if (!track.rotation.empty())
        target.SetLocalRotation(
            Quaternion::Slerp(Quaternion::Euler(at(track.rotation)), target.LocalRotation(), 1 - weight));
    if (!track.scale.empty())
        target.SetLocalScale(Vector3::Lerp(at(track.scale), target.LocalScale(), 1 - weight));
}

}  // namespace

void TransformTrack::Describe(Schema<TransformTrack>& schema)
{
    schema.Field("path", &TransformTrack::path);
    schema.Field("position", &TransformTrack::position);
    schema.Field("rotation", &TransformTrack::rotation);
    schema.Field("scale", &TransformTrack::scale);
    schema.Field("eased", &TransformTrack::eased);
    schema.Check([](const TransformTrack& track) -> std::string {
        // Equal times pass, which allows a sudden jump.
        for (const auto* keys : {&track.position, &track.rotation, &track.scale})
            if (!std::ranges::is_sorted(*keys, {}, TimeOf))
                return "keys must come in order of time";
        return {};
    });
}

void AnimationClip::Describe(Schema<AnimationClip>& schema)
{
    schema.Field("tracks", &AnimationClip::tracks);
    schema.Field("loop", &AnimationClip::loop);
    schema.Field("rootVelocity", &AnimationClip::rootVelocity);
    schema.Field("rootTurnSpeed", &AnimationClip::rootTurnSpeed);
}

float AnimationClip::Length() const
{
    // The latest last key of any list, or 0 without keys. Shorter tracks hold their final value
    // until then.
    float length = 0;
    for (const TransformTrack& track : tracks)
        for (const auto* keys : {&track.position, &track.rotation, &track.scale})
            if (!keys->empty())
                length = std::max(length, TimeOf(keys->back()));
    return length;
}

std::vector<Ref<Transform>> AnimationClip::Bind(Transform& root) const
{
    std::vector<Ref<Transform>> targets;
    targets.reserve(tracks.size());
    // An empty path means the root itself. A path that finds nothing still takes up an entry, so
    // that later tracks keep their index.
    for (const TransformTrack& track : tracks)
        targets.push_back(track.path.empty() ? Ref<Transform>(root) : root.Find(track.path));
    return targets;
}

void AnimationClip::Sample(std::span<const Ref<Transform>> targets, float time, float weight) const
{
    // A time equal to the length wraps to 0, so a loop's last key should match its first for a
    // smooth join.
    if (loop)
        time = Mathf::Repeat(time, Length());
    // Stops at the shorter list and skips targets that are gone, so one lost object does not stop
    // the others.
    for (std::size_t index = 0; index < tracks.size() && index < targets.size(); ++index)
        if (Transform* target = targets[index].Get())
            Pose(*target, tracks[index], time, weight);
}

}  // namespace cw
