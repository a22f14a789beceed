/*
 * Turns one key press into a new binding. StartListening records the pending action, Update looks
 * for a press in each frame, and Bind cancels, refuses or applies it. A refusal leaves the
 * listener waiting, while cancelling and success end in StopListening. Notes must go out before
 * that call, since it clears the pending action by which a KeyRebindButton knows its own notes.
 */
#include "core/input/key_rebind_listener.h"

#include "core/input/key_bindings.h"
#include "core/input/key_rebind_button.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// Backs out of listening, as it backs out of every panel.
constexpr KeyCode CancelKey = KeyCode::Escape;

// A key refused here is passed over without a note, and the listener goes on waiting. Mouse0 to
// Mouse2 can be bound, Mouse3 to Mouse6 cannot.
bool IsBindable(KeyCode key)
{
    return key != KeyCode::None && !(key >= KeyCode::Mouse3 && key <= KeyCode::Mouse6);
}

std::string KeyName(KeyCode key)
{
    return KeyBindings::GetKeyDisplayName(key);
}

/// What the Controls panel calls the action: the words on its row, where it has one.
std::string ActionName(std::string_view action)
{
    for (const Ref<KeyRebindButton>& button : FindObjectsOfType<KeyRebindButton>())
        if (button->action == action && !button->Title().empty())
            return button->Title();
    // With no titled row to be found, notes use the action's own name, such as Interact.
    return std::string(action);
}

}  // namespace

void KeyRebindListener::Group::Describe(Schema<Group>& schema)
{
    schema.Field("actions", &Group::actions);
    schema.Field("fixedKeys", &Group::fixedKeys);
}

void KeyRebindListener::Describe(Schema<KeyRebindListener>& schema)
{
    schema.Field("groups", &KeyRebindListener::groups);
    schema.Field("onListenStart", &KeyRebindListener::onListenStart);
    schema.Field("onListenStop", &KeyRebindListener::onListenStop);
    schema.Field("onNote", &KeyRebindListener::onNote);
    schema.Action("StartListening", &KeyRebindListener::StartListening);
    schema.Action("StopListening", &KeyRebindListener::StopListening);
}

void KeyRebindListener::Awake()
{
    (void)ClaimPersistentInstance();
}

void KeyRebindListener::StartListening(std::string action)
{
    // Refused before anything changes, so an action that is already pending stays so.
    if (action.empty()) {
        Log::Warning("Cannot rebind an action that has no name");
        return;
    }
    pendingAction = std::move(action);
    isListening = true;
    Log::Info("Waiting for the new key of '{}'", pendingAction);
    onListenStart.Invoke();
}

void KeyRebindListener::StopListening()
{
    // Both fields are reset before the event, because the buttons ask IsListening during it to
    // decide whether their prompt stays up.
    isListening = false;
    pendingAction.clear();
    onListenStop.Invoke();
}

void KeyRebindListener::Update()
{
    if (!isListening)
        return;
    // If several keys go down in one frame, the one that comes first in AllKeyCodes is taken.
    const std::span<const KeyCode> keys = AllKeyCodes();
    const auto pressed =
        std::ranges::find_if(keys, [](KeyCode key) { return IsBindable(key) && Input::GetKeyDown(key); });
    if (pressed == keys.end())
        return;
    // The press is the listener's alone: Escape must not close the panel behind the prompt, nor a click press a button.
    Input::TakePress(*pressed);
    Bind(*pressed);
}

void KeyRebindListener::Bind(KeyCode key)
{
    const Ref<KeyBindings> bindings = KeyBindings::Instance();
    const std::string name = ActionName(pendingAction);
    // Read before any binding changes, since a swap later hands this old key to the other action.
    const KeyCode current = bindings->GetKeyCode(pendingAction);
    if (key == CancelKey) {
        Note(current == KeyCode::None ? Format("{} has no key yet.", name)
                                      : Format("{} stays on {}.", name, KeyName(current)));
        StopListening();
        return;
    }
    // Fixed keys are checked before holders, so such a key is refused even where another action
    // has it.
    const Group* group = GroupOf(pendingAction);
    if (group && std::ranges::find(group->fixedKeys, key) != group->fixedKeys.end()) {
        // Listening goes on, so the player can press another key at once.
        Note(Format("{} cannot be changed, so {} cannot have it. Press another key, or Esc.", KeyName(key), name));
        return;
    }

    // Pressing the key that the action already has counts as taking a free one, and simply
    // confirms it.
    const std::string holder = key == current ? "" : HolderOf(key);
    if (!holder.empty() && current == KeyCode::None) {
        // With no key of its own to give, a swap would leave the other action with none.
        Note(Format("{} is the key of {}. Press another key, or Esc.", KeyName(key), ActionName(holder)));
        return;
    }
    // TrySetBinding fails for an action that has no entry yet, and SetBinding then adds one.
    if (!bindings->TrySetBinding(pendingAction, key))
        bindings->SetBinding(pendingAction, key);
    if (holder.empty()) {
        Note(Format("{} is on {}.", name, KeyName(key)));
    } else {
        // With Interact on E and Collect on Q in one group, pressing Q for Interact puts Interact
        // on Q above, and Collect on E here.
        bindings->SetBinding(holder, current);
        Note(Format("{} is on {}, and {} took its old key, {}.", name, KeyName(key), ActionName(holder),
                    KeyName(current)));
    }
    Log::Info("'{}' is now bound to {}", pendingAction, KeyCodeName(key));
    StopListening();
}

// An action listed in several groups belongs to the first of them. The pointer leads into
// `groups`, so it holds only while that list is unchanged.
const KeyRebindListener::Group* KeyRebindListener::GroupOf(std::string_view action) const
{
    const auto found = std::ranges::find_if(
        groups, [&](const Group& group) { return std::ranges::find(group.actions, action) != group.actions.end(); });
    return found == groups.end() ? nullptr : &*found;
}

// Only the pending action's group is searched, so actions outside it may share the key. The first
// match is returned, so a swap moves one other action at most.
std::string KeyRebindListener::HolderOf(KeyCode key) const
{
    const Group* group = GroupOf(pendingAction);
    if (!group)
        return "";
    const Ref<KeyBindings> bindings = KeyBindings::Instance();
    for (const std::string& action : group->actions)
        if (action != pendingAction && bindings->HasBinding(action) && bindings->GetKeyCode(action) == key)
            return action;
    return "";
}

void KeyRebindListener::Note(std::string note)
{
    Log::Info("{}", note);
    onNote.Invoke(note);
}

}  // namespace cw
