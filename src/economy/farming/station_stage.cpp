/*
 * Captures, writes and blends the local position, rotation and scale of one machine part. A pose
 * taken with CurrentOf can serve as the start from which ApplyBlend moves towards another pose.
 * Both ways of applying end in Apply, the one place that writes to the target.
 */
#include "economy/farming/station_stage.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace cw {

void StationStagePose::Describe(Schema<StationStagePose>& schema)
{
    using Self = StationStagePose;
    schema.Field("target", &Self::target);
    schema.Field("localPosition", &Self::localPosition);
    schema.Field("localRotation", &Self::localRotation);
    schema.Field("localScale", &Self::localScale);
}

// The part must exist, because it is read here without the check that Apply makes.
StationStagePose StationStagePose::CurrentOf(Ref<Transform> part)
{
    return {part, part->LocalPosition(), part->LocalRotation(), part->LocalScale()};
}

void StationStagePose::Apply() const
{
    if (!target)
        return;
    target->SetLocalPosition(localPosition);
    target->SetLocalRotation(localRotation);
    target->SetLocalScale(localScale);
}

void StationStagePose::ApplyBlend(const StationStagePose& from, float share) const
{
    // The blend moves this pose's own target, and the target of `from` is ignored. At a share of
    // 0.25, an x that goes from 0 to 4 becomes 1.
    const StationStagePose between{target, Vector3::Lerp(from.localPosition, localPosition, share),
                                   Quaternion::Slerp(from.localRotation, localRotation, share),
                                   Vector3::Lerp(from.localScale, localScale, share)};
    between.Apply();
}

void StationStage::Describe(Schema<StationStage>& schema)
{
    using Self = StationStage;
    schema.Field("stageName", &Self::stageName);
    schema.Field("poses", &Self::poses);
    schema.Field("useOwnDuration", &Self::useOwnDuration);
    schema.Field("duration", &Self::duration);
    schema.Field("stageObjects", &Self::stageObjects);
    schema.Field("clip", &Self::clip);
    schema.Field("volume", &Self::volume);
    schema.Field("onStageEvent", &Self::onStageEvent);
}

}  // namespace cw
