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
    schema.Action("Rebind", &KeyRebindButton::Rebind);
}

void KeyRebindButton::Start()
{
    KeyRebindListener::Instance()->onListenStop.AddListener(this, &KeyRebindButton::Refresh);
    Refresh();
}

void KeyRebindButton::Rebind()
{
    KeyRebindListener::Instance()->StartListening(action);
    Refresh();
}

void KeyRebindButton::Refresh()
{
    if (keyLabel)
        keyLabel->text = KeyBindings::GetKeyDisplayName(KeyBindings::Instance()->GetKeyCode(action));
    if (prompt)
        prompt->SetActive(KeyRebindListener::Instance()->IsListening());
}

}  // namespace cw
