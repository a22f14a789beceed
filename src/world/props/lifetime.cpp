/*
 * Exposes the delay that Start passes to Destroy, in seconds.
 */
#include "world/props/lifetime.h"

#include "platform/scene/schema.h"

namespace cw {

void Lifetime::Describe(Schema<Lifetime>& schema)
{
    schema.Field("seconds", &Lifetime::seconds);
}

}  // namespace cw
