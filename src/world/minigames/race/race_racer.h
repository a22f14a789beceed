#pragma once

#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace cw {

template <class T>
class Schema;
class Transform;

/// One runner, on a straight lane.
struct RaceRacer {
    Ref<Transform> transform;  ///< Optional.
    Vector3 startPosition;
    Vector3 endPosition;
    bool useLocalPosition = false;

    float progress = 0;      ///< 0 at the start, 1 at the finish.
    float targetSpeed = 0;   ///< Progress per second.
    float currentSpeed = 0;  ///< Likewise.
    bool finished = false;

    static void Describe(Schema<RaceRacer>& schema);

    void ReturnToStart();
    /// `smoothing` is the seconds it takes to come near its target speed.
    void Advance(float deltaTime, float smoothing);
    void Finish();

private:
    void SetProgress(float value);
};

}  // namespace cw
