/*
 * Puts a randomly drawn line from a list into a caption.
 */
#include "core/ui/random_text_picker.h"

#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void RandomTextPicker::Describe(Schema<RandomTextPicker>& schema)
{
    schema.Field("caption", &RandomTextPicker::caption);
    schema.Field("options", &RandomTextPicker::options);
    schema.Action("Pick", &RandomTextPicker::Pick);
}

void RandomTextPicker::Pick()
{
    // An empty list has no valid index to draw, so this test must come before the lookup.
    if (caption && !options.empty())
        caption->text = options[Random::Range(0, static_cast<int>(options.size()))];
    else
        Log::Warning("{} has no caption or no texts", DebugName());
}

}  // namespace cw
