#include "interaction/register_types.h"

#include "interaction/feedback/hover_feedback_3d.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterInteractionTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<HoverFeedback3D>("HoverFeedback3D");
}

}  // namespace cw
