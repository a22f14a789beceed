#pragma once

#include "examples/controllers/demo_input_frames.h"
#include "platform/scene/behaviour.h"
#include "player/camera/orbit_controls.h"

namespace cw {

/// Base of the demonstration inputs: it captures the cursor, drives the orbit camera, and feeds a character each frame.
class DemoInput : public Behaviour {
public:
    Ref<OrbitFollowCamera> orbitCamera;
    Ref<Transform> cameraFollowPoint;

    static void Describe(Schema<DemoInput>& schema);

    virtual void HandleCharacterInput() {}
    virtual void HandleCameraInput();
    /// The mouse motion that the camera was last given.
    Vector3 LookInput() const { return lookInput; }

protected:
    DemoInput() = default;

private:
    /// The camera sees through the colliders on and below it.
    virtual const Component& Character() const = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override { HandleCameraInput(); }

    Vector3 lookInput;
};

/// An input whose character is a `Controller`.
template <class Controller>
class DemoInputOf : public DemoInput {
public:
    Ref<Controller> character;

    template <class Self>
    static void Describe(Schema<Self>& schema)
    {
        schema.Field("character", &DemoInputOf::character);
    }

private:
    const Component& Character() const override { return *character; }
};

/// An input that hands its `Controller` one `Frame` per frame.
template <class Controller, class Frame = CharacterInputFrame>
class DemoFrameInput : public DemoInputOf<Controller> {
public:
    void HandleCharacterInput() override
    {
        Frame frame;
        ReadFrame(frame, OrbitControls::ReadMove(*this->orbitCamera));
        this->character->ApplyPlayerInput(frame);
    }
};

}  // namespace cw
