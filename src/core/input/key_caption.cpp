/*
 * Rewrites the caption in place, once at the start, with key names for its placeholders.
 */
#include "core/input/key_caption.h"

#include "core/input/key_bindings.h"
#include "platform/ui/text.h"

namespace cw {

void KeyCaption::Start()
{
    if (const Ref<Text> caption = GetComponent<Text>())
        caption->text = KeyBindings::Instance()->NameKeysIn(caption->text);
}

}  // namespace cw
