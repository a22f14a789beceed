/*
 * Moves one racer along its lane: progress is the measure of where it is, and resetting, advancing
 * and finishing all go through SetProgress, which also places the transform.
 */
#include "world/minigames/race/race_racer.h"

#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace cw {
namespace {

constexpr float FinishingProgress = 0.99f;

}  // namespace

void RaceRacer::Describe(Schema<RaceRacer>& schema)
{
    schema.Field("transform", &RaceRacer::transform);
    schema.Field("startPosition", &RaceRacer::startPosition);
    schema.Field("endPosition", &RaceRacer::endPosition);
    schema.Field("useLocalPosition", &RaceRacer::useLocalPosition);
}

void RaceRacer::ReturnToStart()
{
    targetSpeed = currentSpeed = 0;
    finished = false;
    SetProgress(0);
}

void RaceRacer::Advance(float deltaTime, float smoothing)
{
    if (finished)
        return;
    currentSpeed = Mathf::Lerp(currentSpeed, targetSpeed, Mathf::Progress(deltaTime, smoothing));
    SetProgress(Mathf::Clamp01(progress + currentSpeed * deltaTime));
    // Coming within a hundredth of the line is enough: 0.985 plus 0.1 per second for 0.1 seconds
    // gives 0.995, which snaps to 1.
    if (progress >= FinishingProgress)
        Finish();
}

void RaceRacer::Finish()
{
    finished = true;
    SetProgress(1);
}

void RaceRacer::SetProgress(float value)
{
    progress = value;
    // Without a transform the progress still counts, so the racer can still win.
    if (!transform)
        return;
    const Vector3 position = Vector3::Lerp(startPosition, endPosition, progress);
    useLocalPosition ? transform->SetLocalPosition(position) : transform->SetPosition(position);
}

}  // namespace cw
