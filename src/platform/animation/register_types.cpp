/*
 * Registers the animation classes under the names by which content refers to them, such as the
 * AnimationClip group of a data file.
 */
#include "platform/animation/register_types.h"

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/playable_director.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterAnimationTypes()
{
    RegisterType<AnimationClip>("AnimationClip");
    RegisterType<Animation>("Animation");
    RegisterType<Animator>("Animator");
    RegisterType<PlayableDirector>("PlayableDirector");
}

}  // namespace cw
