#pragma once

#include "platform/input/key_code.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Moves the player to one place when they type a word, wherever they are, or walk into its trigger.
class KeySequenceTeleporter : public Behaviour, public ITriggerHandler {
public:
    Vector3 targetPosition{113, 2.7f, -6.25f};
    Quaternion targetRotation;
    std::string code = "zoom";  ///< Lower-case letters. Empty leaves only the trigger.
    Event<> onTeleported;

    static void Describe(Schema<KeySequenceTeleporter>& schema);
    void Teleport();
    void OnTriggerEnter(Collider& other) override;

private:
    void Update() override;
    void RecordKey();
    /// The letters among the recorded keys.
    std::string TypedText() const;

    std::vector<KeyCode> typedKeys;
    float lastKeyTime = 0;
};

}  // namespace cw
