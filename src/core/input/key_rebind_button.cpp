/*
 * Connects one row of a menu to the shared listener. Rebind hands over the action and shows the
 * prompt; the listener later sends notes and then its stop event, at which the row reads its key
 * afresh from the bindings. Each started row hears both events, so a swap also updates the row of
 * the other action.
 */
#include "core/input/key_rebind_button.h"

#include "core/input/key_bindings.h"
#include "core/input/key_rebind_listener.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void KeyRebindButton::Describe(Schema<KeyRebindButton>& schema)
{
    schema.Field("action", &KeyRebindButton::action);
    schema.Field("keyLabel", &KeyRebindButton::keyLabel);
    schema.Field("prompt", &KeyRebindButton::prompt);
    schema.Field("note", &KeyRebindButton::note);
    schema.Field("promptNote", &KeyRebindButton::promptNote);
    schema.Field("backOutHint", &KeyRebindButton::backOutHint);
    schema.Action("Rebind", &KeyRebindButton::Rebind);
}

void KeyRebindButton::Start()
{
    // The listener outlives the menu, so the menu's labels listen to it, not the other way round.
    const Ref<KeyRebindListener> listener = KeyRebindListener::Instance();
    listener->onListenStop.AddListener(this, &KeyRebindButton::Refresh);
    listener->onNote.AddListener(this, &KeyRebindButton::ShowNote);
    Refresh();
}

void KeyRebindButton::Rebind()
{
    KeyRebindListener::Instance()->StartListening(action);
    if (note)
        note->SetText("");
    if (promptNote)
        promptNote->SetText(backOutHint);
    // Must follow StartListening, as the prompt is shown only while the listener says that it is
    // listening.
    Refresh();
}

std::string KeyRebindButton::Title() const
{
    const Ref<Text> title = GetComponent<Text>();
    return title ? title->text : "";
}

void KeyRebindButton::Refresh()
{
    if (keyLabel)
        keyLabel->text = KeyBindings::GetKeyDisplayName(KeyBindings::Instance()->GetKeyCode(action));
    if (prompt)
        prompt->SetActive(KeyRebindListener::Instance()->IsListening());
}

void KeyRebindButton::ShowNote(const std::string& words)
{
    // Notes go to each row that has started, and the action is still pending when they are sent,
    // so this picks out the row being rebound.
    if (KeyRebindListener::Instance()->PendingAction() != action)
        return;
    for (const Ref<Text>& label : {note, promptNote})
        if (label)
            label->SetText(words);
}

}  // namespace cw
