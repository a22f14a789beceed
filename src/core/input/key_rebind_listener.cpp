#include "core/input/key_rebind_listener.h"

#include "core/input/key_bindings.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

bool IsBindable(KeyCode key)
{
    return key != KeyCode::None && !(key >= KeyCode::Mouse3 && key <= KeyCode::Mouse6);
}

}  // namespace

void KeyRebindListener::Describe(Schema<KeyRebindListener>& schema)
{
    schema.Field("onListenStart", &KeyRebindListener::onListenStart);
    schema.Field("onListenStop", &KeyRebindListener::onListenStop);
    schema.Action("StartListening", &KeyRebindListener::StartListening);
    schema.Action("StopListening", &KeyRebindListener::StopListening);
}

void KeyRebindListener::Awake()
{
    (void)ClaimPersistentInstance();
}

void KeyRebindListener::StartListening(std::string action)
{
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
    isListening = false;
    pendingAction.clear();
    onListenStop.Invoke();
}

void KeyRebindListener::Update()
{
    if (!isListening)
        return;
    const std::span<const KeyCode> keys = AllKeyCodes();
    const auto pressed =
        std::ranges::find_if(keys, [](KeyCode key) { return IsBindable(key) && Input::GetKeyDown(key); });
    if (pressed == keys.end())
        return;

    const Ref<KeyBindings> bindings = KeyBindings::Instance();
    if (!bindings->TrySetBinding(pendingAction, *pressed))
        bindings->SetBinding(pendingAction, *pressed);
    Log::Info("'{}' is now bound to {}", pendingAction, KeyCodeName(*pressed));
    StopListening();
}

}  // namespace cw
