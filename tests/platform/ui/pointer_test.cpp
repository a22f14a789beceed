/*
 * Drives buttons, sliders, scroll views and input fields with a simulated player, and checks which
 * of them react. Most tests add a hierarchy, record button names in a shared list as they fire,
 * then move, press, drag or type and compare the list. With a free cursor the mouse position
 * decides what is hit. With a locked one the camera's aim does, and reach, facing and colliders
 * come into play.
 */
#include "platform/input/input.h"
#include "platform/scene/register_type.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The centre of the 1280 by 720 window, where nodes without an anchor are placed.
constexpr Vector2 Middle{640, 360};

class Pointer : public GameTest {
protected:
    std::vector<std::string> clicks;

    // Returns the first root. It subscribes to every button in the scene, inactive ones included,
    // so a second call in one test would record earlier buttons twice.
    Ref<GameObject> AddAndListen(const std::string& yaml)
    {
        const Ref<GameObject> first = game.Add(yaml);
        for (const Ref<Button>& button : FindObjectsOfType<Button>(Include::Inactive))
            button->onClick.AddListener(button, [this, button] { clicks.push_back(button->Name()); });
        return first;
    }
};

TEST_F(Pointer, AClickBubblesToTheNearestButtonAndFiresOnReleaseOverIt)
{
    AddAndListen(R"(
- canvas: {}
  children:
    - name: Outer
      rect: {size: [400, 400]}
      image: {}
      onClick: []
      children:
        - {name: Inner, rect: {size: [100, 100]}, onClick: [], children: [{name: Icon, image: {}}]}
)");
    // Clicks must work while the game's time stands still.
    Time::SetScale(0);
    player.MoveMouseTo(Middle);
    player.KeyDown(KeyCode::Mouse0);
    game.Step(3);
    EXPECT_THAT(clicks, ElementsAre());
    player.KeyUp(KeyCode::Mouse0);
    game.Step();
    // 150 to the right is past Inner, which reaches 50 from the centre, but still on Outer, which
    // reaches 200.
    player.ClickAt(Middle + Vector2{150, 0});
    EXPECT_THAT(clicks, ElementsAre("Inner", "Outer"));

    // Pressed on Inner and released on Outer, this clicks neither. A disabled Inner then swallows
    // its click instead of passing it up to Outer, so the count stays at 2.
    player.Drag(Middle, Middle + Vector2{150, 0});
    GameObject::Find("Inner")->GetComponent<Button>()->interactable = false;
    player.ClickAt(Middle);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Pointer, TheFrontmostGraphicThatTakesThePointerWins)
{
    AddAndListen(R"(
- {name: Front, canvas: {sortOrder: 2}, children: [{name: Small, rect: {size: [50, 50]}, image: {}, onClick: []}]}
- {name: Back, canvas: {}, image: {}, onClick: []}
- {name: Glass, canvas: {sortOrder: 3}, image: {raycastTarget: false}, text: Words, onClick: []}
- {name: Ghost, canvas: {sortOrder: 4}, components: {CanvasGroup: {blocksRaycasts: false}}, children: [{image: {}}]}
)");
    // Ghost and Glass are drawn in front but let the pointer through, so Small gets the click in
    // the middle and Back the one outside it.
    player.ClickAt(Middle);
    player.ClickAt({10, 10});
    EXPECT_THAT(clicks, ElementsAre("Small", "Back"));
    // Clicking by name aims at the node itself and reports what covers it, rather than clicking
    // the wrong button.
    EXPECT_THAT([&] { player.Click("Back"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by Front/Small")));
}

TEST_F(Pointer, AButtonMayDestroyItsOwnCanvas)
{
    const Ref<GameObject> canvas = AddAndListen("- {canvas: {}, children: [{name: Go, prefab: ui/button}]}");
    // Added after the recording listener, this destroys the canvas while the button is still
    // handling its click. The second click then finds nothing there.
    canvas->GetComponentInChildren<Button>()->onClick.AddListener(nullptr, [canvas] { DestroyImmediate(canvas); });
    player.Click("Go");
    player.ClickAt(Middle);
    EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(Pointer, ALockedCursorWorksWorldButtonsInReachFromTheFrontOnly)
{
    const Ref<Transform> eye = AddAndListen(R"(
- {name: Eye, components: {Camera: {}}}
- {name: Screen, canvas: {}, image: {}, onClick: []}
- name: Board
  position: [0, 0, 3]
  canvas: {space: World, reach: 4}
  children: [{name: Buy, rect: {at: [100, 0], size: [40, 40]}, image: {}, onClick: []}]
)")
                                   ->transform;
    Cursor::SetLockState(CursorLockMode::Locked);
    // An offset of 100 units comes out as 0.5 m, so a world canvas has 200 units to the metre.
    EXPECT_THAT(player.WorldPositionOf("Buy"), IsNear(Vector3{0.5f, 0, 3}, 1e-4f));

    const auto clicksFrom = [&](Vector3 position, Vector3 aim) {
        eye->SetPosition(position);
        eye->LookAt(aim);
        player.Press(KeyCode::Mouse0);
        return std::exchange(clicks, {});
    };
    // Buy is 0.2 m wide and spans x from 0.4 to 0.6, so 0.65 misses. The first position is 3.2 m
    // away and within the reach of 4, the third 5.02 m away and beyond it. The last is only 2.06 m
    // away but behind the board. Screen never fires, as a locked cursor does not click screen
    // canvases.
    EXPECT_THAT(clicksFrom({0, 1, 0}, {0.5f, 0, 3}), ElementsAre("Buy"));
    EXPECT_THAT(clicksFrom({0, 1, 0}, {0.65f, 0, 3}), ElementsAre());
    EXPECT_THAT(clicksFrom({0, 0, -2}, {0.5f, 0, 3}), ElementsAre());
    EXPECT_THAT(clicksFrom({0, 0, 5}, {0.5f, 0, 3}), ElementsAre());
}

/// What a tool in the hands would see of the left button.
class MouseReader : public Behaviour {
public:
    int presses = 0;

    // Sees the press only in frames where no button has taken it.
    void Update() override { presses += Input::GetKeyDown(KeyCode::Mouse0) ? 1 : 0; }
};

TEST_F(Pointer, AWorldButtonTakesItsClickFromTheHandsAndAWallHidesIt)
{
    // The desk's front is at z = 2.8 and the board at 2.9, just inside the collider of its own
    // parent, which must not hide it. Wall and Pane mirror each other and differ only in being
    // solid or a trigger.
    const Ref<Transform> eye = AddAndListen(R"(
- {name: Eye, components: {Camera: {}}}
- name: Desk
  position: [0, 0, 3]
  boxCollider: {size: [2, 2, 0.4]}
  children:
    - {name: Board, position: [0, 0, -0.1], canvas: {space: World, reach: 8}, children: [{name: Buy, rect: {size: [40, 40]}, image: {}, onClick: []}]}
- {name: Wall, position: [3, 0, 1.5], boxCollider: {size: [1, 2, 0.2]}}
- {name: Pane, position: [-3, 0, 1.5], boxCollider: {size: [1, 2, 0.2], isTrigger: true}}
)")
                                   ->transform;
    RegisterType<MouseReader>("MouseReader");
    const auto hands = eye->gameObject->AddComponent<MouseReader>();
    Cursor::SetLockState(CursorLockMode::Locked);
    const Vector3 button = player.WorldPositionOf("Buy");

    struct Case {
        const char* from;
        Vector3 position;
        std::vector<std::string> clicks;
        int handPresses;
    };
    // From either side the button is about 6.7 m away, within its reach of 8, so only the collider
    // in between can make the difference. A press reaches the button or the hands, never both.
    for (const Case& each : {Case{"the front", {0, 0, 0}, {"Buy"}, 0}, Case{"behind a wall", {6, 0, 0}, {}, 1},
                             Case{"through a trigger", {-6, 0, 0}, {"Buy"}, 0}}) {
        SCOPED_TRACE(each.from);
        eye->SetPosition(each.position);
        eye->LookAt(button);
        hands->presses = 0;
        player.Press(KeyCode::Mouse0);
        EXPECT_EQ(std::exchange(clicks, {}), each.clicks);
        EXPECT_EQ(hands->presses, each.handPresses);
    }
}

TEST_F(Pointer, ADragStaysWithThePressedSlider)
{
    const auto slider =
        game.Add<Slider>("- {canvas: {}, children: [{prefab: ui/slider, components: {Slider: {maxValue: 10}}}]}");
    std::vector<float> heard;
    slider->onValueChanged.AddListener(nullptr, [&](float value) { heard.push_back(value); });

    player.Drag(Middle, Middle + Vector2{300, 300});
    // The press alone sets 5, half of the range. The drag goes on through 7.5 to 10 although the
    // pointer ends 300 pixels above the slider.
    EXPECT_THAT(heard, ElementsAre(5, 7.5f, 10));

    slider->SetMaxValue(4);
    // Lowering the maximum pulls the value down from 10 to 4 without telling the listeners.
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Pointer, AScrollViewHidesWhatItClipsAndScrollsByWheelAndBar)
{
    const auto view = AddAndListen(R"(
- canvas: {}
  children:
    - rect: {size: [200, 100]}
      list: {spacing: 0, padding: [20, 0]}
      components: {ScrollView: {}}
      children:
        - {<<: &row {rect: {size: [0, 100]}, image: {}, onClick: []}, name: First}
        - {<<: *row, name: Second}
        - {<<: *row, name: Third}
)")
                          ->GetComponentInChildren<ScrollView>();
    // Second lies at this point but below the view's lower edge, so the click must not reach it.
    player.ClickAt(Middle - Vector2{0, 100});
    player.ClickAt(Middle);
    player.Scroll(-2);
    player.ClickAt(Middle);
    // Far more than the content allows, so the scrolling stops at the end with Third in view.
    player.Scroll(-50);
    player.ClickAt(Middle);
    EXPECT_THAT(clicks, ElementsAre("First", "Second", "Third"));

    // The padding of 20 ends the rows 80 from the centre, so 95 is on the bar. Its handle is at
    // the bottom now, and dragging past the top stops at offset 0.
    player.Drag(Middle + Vector2{95, -40}, Middle + Vector2{95, 200});
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(Pointer, AnInputFieldTakesTypingOnlyBetweenAClickAndTheEndOfTheEdit)
{
    const auto field = game.Add<InputField>(R"(
- canvas: {}
  children: [{prefab: ui/input_field, components: {InputField: {digitsOnly: true, characterLimit: 3}}}]
)");
    std::vector<std::string> ended;
    field->onEndEdit.AddListener(nullptr, [&](const std::string& text) { ended.push_back(text); });

    player.Type("9");
    player.Click("Field");
    // Backspace on the empty field does nothing, x is no digit, and 4 exceeds the limit of three.
    // Deleting 3 and adding 5 makes 125, the newline ends the edit, and 6 comes too late, as the 9
    // came too early.
    player.Type("\b1x234\b5\n6");
    EXPECT_EQ(player.Read("Field"), "125");

    player.Click("Field");
    // A click on the field being edited does not end the edit, so only the click elsewhere adds to
    // the list.
    player.Click("Field");
    player.Type("\b");
    player.ClickAt({5, 5});
    EXPECT_THAT(ended, ElementsAre("125", "12"));
}

}  // namespace
}  // namespace cw
