#include "core/input/key_caption.h"

#include "core/input/key_bindings.h"
#include "platform/ui/text.h"

namespace cw {

void KeyCaption::Start()
{
    const Ref<Text> caption = GetComponent<Text>();
    if (!caption)
        return;
    for (const KeyBindings::Binding& binding : KeyBindings::Instance()->bindings) {
        const std::string placeholder = "{" + binding.action + "}";
        if (const size_t at = caption->text.find(placeholder); at != std::string::npos)
            caption->text.replace(at, placeholder.size(), KeyBindings::GetKeyDisplayName(binding.key));
    }
}

}  // namespace cw
