/*
 * Each frame, rewrites a label with how many of the listed objects are shown, or gone, out of the
 * size of the list; no count is kept between frames.
 */
#include "economy/progression/hint_tally.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void HintTally::Describe(Schema<HintTally>& schema)
{
    schema.Field("objects", &HintTally::objects);
    schema.Field("label", &HintTally::label);
    schema.Field("prefix", &HintTally::prefix);
    schema.Field("countGone", &HintTally::countGone);
}

int HintTally::Count() const
{
    // An empty reference counts as not shown, so it adds one when countGone is set.
    return static_cast<int>(std::ranges::count_if(
        objects, [this](const Ref<GameObject>& each) { return (each && each->ActiveInHierarchy()) != countGone; }));
}

void HintTally::Update()
{
    if (label)
        label->text = Format("{}{}/{}", prefix, Count(), objects.size());
}

}  // namespace cw
