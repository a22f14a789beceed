#include "examples/register_types.h"

#include "platform/scene/register_type.h"

namespace cw {

void RegisterExamplesTypes()
{
    // Bases come before the classes that derive from them.
}

}  // namespace cw
