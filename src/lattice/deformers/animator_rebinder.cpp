/*
 * Rebinds an animator on start or through the Rebind action, looking one up on its own object if
 * unset and keeping it for later calls.
 */
#include "lattice/deformers/animator_rebinder.h"

#include "platform/animation/animator.h"
#include "platform/scene/schema.h"

namespace cw {

void AnimatorRebinder::Describe(Schema<AnimatorRebinder>& schema)
{
    schema.Field("animator", &AnimatorRebinder::animator);
    schema.Action("Rebind", &AnimatorRebinder::Rebind);
}

void AnimatorRebinder::Rebind()
{
    if (!animator)
        animator = GetComponent<Animator>();
    if (animator)
        animator->Rebind();
}

}  // namespace cw
