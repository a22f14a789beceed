/*
 * Resets each registered state by walking the list their constructors built.
 */
#include "platform/scene/run_static.h"

namespace cw {

void RunStaticBase::ResetAll()
{
    for (RunStaticBase* state = first; state; state = state->next)
        state->Reset();
}

}  // namespace cw
