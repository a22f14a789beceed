#pragma once

#include "player/motor/capsule_character_motor.h"
#include "support/game_test.h"

namespace cw {

/// Base of tests that build a small level for a character out of boxes.
class ArenaTest : public GameTest {
protected:
    /// The height at which a capsule rests above the ground.
    static constexpr float Gap = CapsuleCharacterMotor::CollisionOffset;

    static std::string Yaml(Vector3 v) { return Format("[{}, {}, {}]", v.x, v.y, v.z); }

    /// `more` holds further keys of the object.
    Ref<GameObject> AddBox(Vector3 centre, Vector3 size, const std::string& more = "")
    {
        return game.Add(Format("- {{name: Box, position: {}, scale: {}, components: {{BoxCollider: {{}}}}, {}}}",
                               Yaml(centre), Yaml(size), more));
    }
    /// Its top is at height 0.
    Ref<GameObject> AddFloor() { return AddBox({0, -0.5f, 0}, {200, 1, 200}); }
    /// Frames of exactly one fixed step each.
    void FixedSteps(int count = 1) { game.Step(count, Time::FixedDeltaTime); }
};

}  // namespace cw
