#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Turns a fixed key into events.
class KeyEventTrigger : public Behaviour {
public:
    Event<> onKeyDown;
    Event<> onKeyUp;
    KeyCode key = KeyCode::None;

    static void Describe(Schema<KeyEventTrigger>& schema);

private:
    void Update() override;
};

/// F shows a first object and, pressed again a second or more later, a second one.
class TwoStageKeyTrigger : public Behaviour {
public:
    enum class Stage { First = 0, Second = 1, Done = 2 };

    Ref<GameObject> firstObject;
    Ref<GameObject> secondObject;
    Stage stage = Stage::First;

    static void Describe(Schema<TwoStageKeyTrigger>& schema);

private:
    void Update() override;
    Routine DelayRoutine();
};

}  // namespace cw
