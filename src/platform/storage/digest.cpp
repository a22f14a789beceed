/*
 * Gives the running hash as text, zero-padded to constant length.
 */
#include "platform/storage/digest.h"

#include "platform/scene/log.h"

namespace cw {

std::string Digest::Text() const
{
    return Format("{:016x}", hash);
}

}  // namespace cw
