#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// A line of the goals that is met once, by something the player makes, and then hidden for good: whatever shows it
/// again, on this start or a later one, finds it gone by the next frame.
class GoalLine : public Behaviour {
public:
    std::string prefsKey;  ///< Stored once the goal is met.

    static void Describe(Schema<GoalLine>& schema);

    void Meet();
    bool IsMet() const { return met; }

private:
    void Awake() override;
    void Update() override;

    bool met = false;
};

}  // namespace cw
