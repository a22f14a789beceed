/*
 * Describes an asset with a caption and two numbers, and a label that shows it. The label copies
 * the asset's text on Start and in each Update, so a changed number appears without any event.
 */
#include "economy/achievements/counter_label.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void CounterAsset::Describe(Schema<CounterAsset>& schema)
{
    schema.Field("label", &CounterAsset::label);
    schema.Field("firstValue", &CounterAsset::firstValue);
    schema.Field("secondValue", &CounterAsset::secondValue);
    schema.Action("Increment", &CounterAsset::Increment);
}

void CounterLabel::Describe(Schema<CounterLabel>& schema)
{
    schema.Field("text", &CounterLabel::text);
    schema.Field("asset", &CounterLabel::asset);
    schema.Action("Refresh", &CounterLabel::Refresh);
}

void CounterLabel::Refresh()
{
    if (text && asset)
        text->text = asset->GetText();
}

}  // namespace cw
