/*
 * Calls the registration function of each engine and game module in one fixed order. StartGame
 * runs it before it installs any system or loads a scene, so the classes are known by the time
 * content refers to them.
 */
#include "app/register_types.h"

#include "core/register_types.h"
#include "economy/register_types.h"
#include "examples/register_types.h"
#include "interaction/register_types.h"
#include "lattice/register_types.h"
#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/navigation/install_navigation.h"
#include "platform/physics/install_physics.h"
#include "platform/rendering/register_types.h"
#include "platform/splines/register_types.h"
#include "platform/ui/register_types.h"
#include "player/register_types.h"
#include "world/register_types.h"

namespace cw {

void RegisterAllTypes()
{
    // The engine comes first, since classes of the game derive from it.
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterRenderingTypes();
    // Physics and navigation declare their registration in their install headers, not in a
    // register_types.h of their own.
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterSplineTypes();

    // The game's modules start here. A module whose classes derive from those of another has to
    // come after it.
    RegisterCoreTypes();
    RegisterPlayerTypes();
    RegisterInteractionTypes();
    RegisterWorldTypes();
    RegisterEconomyTypes();
    RegisterExamplesTypes();
    RegisterLatticeTypes();
}

}  // namespace cw
