/*
 * Looks at an interactable through a camera and checks when its object is highlighted, by a
 * swapped material or by a glow, and what a click on it does. The fixture places the highlighter
 * and a gold box five metres ahead, and the tests read the box's current material back. Clicking
 * spends an item held by the store, and the resulting state is found again after a restart.
 */
#include "interaction/tools/look_highlighter.h"

#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_store.h"
#include "interaction/hands_test.h"
#include "interaction/interactables/interactable.h"
#include "platform/assets/resources.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"

namespace cw {
namespace {

class Highlighter : public HandsTest {
protected:
    Ref<LookHighlighter> tool;
    Ref<GameObject> spot;

    void AddToolAndSpot(std::string_view spotComponents, bool useEmission = false)
    {
        // Format turns doubled braces into single ones, so just the two plain pairs take
        // arguments.
        AddPlayerAnd(Format(R"(
- {{name: Lens, components: {{Camera: {{}}}}}}
- name: Installer
  components: {{LookHighlighter: {{highlightMaterial: glass, consumedItem: module, useEmission: {}}}}}
- {{name: Spot, position: [0, 0, 5], boxCollider: {{}}, mesh: box, material: gold, components: {{{}}}}})",
                            useEmission, spotComponents));
        tool = FindObjectOfType<LookHighlighter>();
        spot = GameObject::Find("Spot");
    }

    // Fetched anew at each call, because the highlighter swaps the material.
    Ref<Material> Paint() const { return spot->GetComponent<Renderer>()->SharedMaterial(); }
};

TEST_F(Highlighter, AnInteractableWithAStateDecidesForItsObjectAndOtherwiseTheStationDoes)
{
    // An enabled state has the last word: in the third case isOn rules the spot out although the
    // station is not on. In the fourth the state is disabled, so the station decides and the spot
    // shows.
    const std::pair<const char*, bool> cases[] = {
        {"Interactable: {}", true},
        {"Interactable: {stateEnabled: false}", false},
        {"Interactable: {isOn: true}, EventStationInteractable: {}", false},
        {"Interactable: {stateEnabled: false}, EventStationInteractable: {}", true},
        {"EventStationInteractable: {isOn: true}", false},
    };
    for (const auto& [components, isSpot] : cases) {
        game.Restart();
        AddToolAndSpot(components);
        EXPECT_EQ(Paint()->Name(), isSpot ? "glass" : "gold") << components;
        // Switching the tool off must give the gold back, whichever way the case went.
        tool->SetEnabled(false);
        EXPECT_EQ(Paint()->Name(), "gold");
    }
}

TEST_F(Highlighter, GlowLeavesTheSharedMaterialAloneAndEndsWhenTheSpotIsOutOfView)
{
    AddToolAndSpot("Interactable: {}", true);
    // Read while the glow is on: had the glow been written to the shared asset, this would equal
    // it and the inequality below would fail.
    const Color authored = Resources::Load<Material>("gold")->emissionColor;
    EXPECT_EQ(Paint()->emissionColor, (Color{0, 2, 2, 2}));
    EXPECT_NE(Paint()->emissionColor, authored);

    // This is 45 degrees to the side. The colour returns to the authored one, while the emission
    // keyword stays enabled.
    spot->transform->SetPosition({5, 0, 5});
    game.Step();
    EXPECT_EQ(Paint()->emissionColor, authored);
    EXPECT_TRUE(Paint()->IsKeywordEnabled(Material::EmissionKeyword));
}

TEST_F(Highlighter, InstallingNeedsAUnitSpendsItAndOutlastsARestart)
{
    // The id is what lets the installed state be found again once the restart has replaced the
    // object.
    const auto addSpot = [this] { AddToolAndSpot("Interactable: {id: socket}"); };
    addSpot();
    game.Add("- {name: Store, components: {ItemStore: {}, CollectionDisplay: {}}}");
    game.Run(0.3f);
    player.Press(KeyCode::Mouse0);
    EXPECT_FALSE(spot->GetComponent<Interactable>()->IsOn());

    const auto item = Resources::Load<ItemDefinition>("module");
    // One unit is added and the click spends it, so the collection has none left. A spot that is
    // on is no longer highlighted, hence gold.
    ItemStore::Instance()->AddOwned(item);
    player.Press(KeyCode::Mouse0);
    EXPECT_FALSE(CollectionDisplay::Has(item));
    EXPECT_EQ(Paint()->Name(), "gold");

    game.Restart();
    addSpot();
    EXPECT_TRUE(spot->GetComponent<Interactable>()->IsOn());
}

}  // namespace
}  // namespace cw
