#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class ProgressionRegistry;
class Text;

/// A short cut: F on an object with the door tag completes the first hint and goes to the yard.
class LookAtSceneDoor : public Behaviour {
public:
    static constexpr std::string_view DoorTag = "SceneDoor";

    Ref<Transform> viewCamera;
    Ref<Text> promptText;  ///< Written in every frame, so it cannot be shared.

    static void Describe(Schema<LookAtSceneDoor>& schema);

private:
    void Start() override;
    void Update() override;

    Ref<ProgressionRegistry> progression;
};

}  // namespace cw
