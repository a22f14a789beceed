/*
 * Polls the keyboard each frame for two components. KeyEventTrigger turns presses and releases of
 * its key into events. TwoStageKeyTrigger shows its first object on a press and starts a wait,
 * whose end lets a later press show the second.
 */
#include "core/events/key_triggers.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace cw {

void KeyEventTrigger::Describe(Schema<KeyEventTrigger>& schema)
{
    schema.Field("onKeyDown", &KeyEventTrigger::onKeyDown);
    schema.Field("onKeyUp", &KeyEventTrigger::onKeyUp);
    schema.Field("key", &KeyEventTrigger::key);
}

void KeyEventTrigger::Update()
{
    if (Input::GetKeyDown(key))
        onKeyDown.Invoke();
    // Not an else: a quick tap can go down and up within one frame, and both events then fire,
    // down first.
    if (Input::GetKeyUp(key))
        onKeyUp.Invoke();
}

void TwoStageKeyTrigger::Describe(Schema<TwoStageKeyTrigger>& schema)
{
    schema.Field("firstObject", &TwoStageKeyTrigger::firstObject);
    schema.Field("secondObject", &TwoStageKeyTrigger::secondObject);
}

void TwoStageKeyTrigger::Update()
{
    if (!Input::GetKeyDown(KeyCode::F))
        return;
    if (stage == Stage::First) {
        SetActive(firstObject, true);
        StartRoutine(DelayRoutine());
    } else if (stage == Stage::Second) {
        SetActive(secondObject, true);
        stage = Stage::Done;
    }
}

Routine TwoStageKeyTrigger::DelayRoutine()
{
    // With presses at 0 and 0.5 seconds, the first wait opens the second stage at 1 second, and
    // the one ending at 1.5 changes nothing.
    co_await WaitForSeconds{1};
    // Each early press starts a wait, and the last of them may end after the second stage.
    if (stage == Stage::First)
        stage = Stage::Second;
}

}  // namespace cw
