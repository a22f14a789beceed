#include "platform/online/code_tries.h"

namespace cw {

bool CodeTries::MayWeigh(Clock::time_point now) const
{
    // Each try owed is one refill still to come; the bucket has room while fewer than its size are owed.
    return fullAt <= now || (fullAt - now + Refill - Clock::duration(1)) / Refill < Burst;
}

}  // namespace cw
