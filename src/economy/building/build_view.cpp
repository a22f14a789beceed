/*
 * Opens the build page and the placement mode together, and ends each when the other ends. Begin
 * shows the page before it starts the placement. LateUpdate then watches the manager's ghost:
 * while there is one it shows whether the piece may go there, and once it is gone it leaves the
 * page. When the page goes first, OnDisable cancels the placement.
 */
#include "economy/building/build_view.h"

#include "economy/building/grid_placement_manager.h"
#include "economy/building/placeable_definition.h"
#include "economy/building/placement_ghost.h"
#include "economy/building/placement_overlap_sensor.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void BuildView::Describe(Schema<BuildView>& schema)
{
    using Self = BuildView;
    schema.Field("pageName", &Self::pageName);
    schema.Field("titleText", &Self::titleText);
    schema.Field("reasonText", &Self::reasonText);
    schema.Field("onAbandoned", &Self::onAbandoned);
    schema.Action("Begin", &Self::Begin);
    schema.Action("Abandon", &Self::Abandon);
}

void BuildView::Begin(Ref<PlaceableDefinition> definition)
{
    const auto player = PlayerInteractionController::Instance();
    manager = GridPlacementManager::Instance();
    if (!player || !manager || !definition)
        return;
    if (!IsActiveAndEnabled())
        player->OpenPage(pageName);
    // OpenPage may have been refused. Without the page no LateUpdate would watch over the
    // placement, so none is started.
    if (!IsActiveAndEnabled())
        return;
    manager->BeginPlacement(definition);
    if (titleText)
        titleText->text = definition->DisplayName();
}

void BuildView::Abandon()
{
    // Has to be read before CancelPlacement, which destroys the ghost.
    const bool placing = manager && manager->Ghost();
    if (manager)
        manager->CancelPlacement(false);
    PutAway();
    if (placing)
        onAbandoned.Invoke();
}

void BuildView::LateUpdate()
{
    if (manager && manager->Ghost())
        ShowValidity();
    else
        PutAway();
}

void BuildView::OnDisable()
{
    // During an unload the manager may be going down as well, so it is left alone.
    if (manager && !SceneManager::IsUnloading())
        manager->CancelPlacement(false);
}

void BuildView::ShowValidity() const
{
    // By itself the ghost changes colour only when its sensor does, and would stay green on the wrong surface.
    const auto ghost = manager->Ghost();
    // Brings the sensor up to date first, since CheckValid is asked right after it.
    if (ghost->sensor)
        ghost->sensor->Rescan();
    const bool valid = ghost->CheckValid();
    if (valid != ghost->IsValid())
        ghost->SetValidTint(valid);
    if (reasonText)
        reasonText->text = valid ? "" : ghost->GetInvalidReason();
}

void BuildView::PutAway() const
{
    const auto player = PlayerInteractionController::Instance();
    if (!player)
        return;
    player->GoBack();
    // The history does not tell one page from another, so going back may lead here again.
    if (IsActiveAndEnabled())
        player->ShowHomeView();
}

}  // namespace cw
