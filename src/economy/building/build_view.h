#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class GridPlacementManager;
class PlaceableDefinition;
class Text;

/// Ties build mode to the page of the player's hands that it sits on: each lasts only as long as the other. So the
/// mallet rests while the player builds, and nightfall ends the building.
class BuildView : public Behaviour {
public:
    std::string pageName = "Build";
    Ref<Text> titleText;
    Ref<Text> reasonText;  ///< Says why the piece cannot go where it is.
    Event<> onAbandoned;   ///< A piece was still being placed when the trowel was put away from outside.

    static void Describe(Schema<BuildView>& schema);

    /// Does nothing when the page cannot be shown, as at night.
    void Begin(Ref<PlaceableDefinition> definition);
    /// Ends a placement under way, saying so through onAbandoned, and puts the trowel away.
    void Abandon();

private:
    void LateUpdate() override;
    void OnDisable() override;
    void ShowValidity() const;
    void PutAway() const;

    Ref<GridPlacementManager> manager;
};

}  // namespace cw
