#include "core/input/key_bindings.h"

#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::SizeIs;

class KeyBindingsTest : public GameTest {
protected:
    Ref<KeyBindings> keys;

    void SetUp() override { Restart(); }

    void Restart()
    {
        game.Restart();
        keys = game.Add<KeyBindings>(R"(
- name: Keys
  components:
    Text: {}
    KeyBindings:
      bindings:
        - {action: Use, key: E, label: .}
        - {action: Twice, key: A}
        - {action: Twice, key: B}
        - {action: "", key: C}
)");
    }
};

TEST_F(KeyBindingsTest, ARebindingAnswersAtOnceAndLastsUntilTheStartAfterAReset)
{
    EXPECT_TRUE(keys->TrySetBinding("Use", KeyCode::Mouse1));
    player.KeyDown(KeyCode::Mouse1);
    game.Step();
    EXPECT_TRUE(keys->GetKeyDown("Use") && keys->GetKey("Use") && !keys->GetKeyUp("Use"));

    Restart();
    keys->RefreshLabels();
    EXPECT_EQ(keys->GetComponent<Text>()->text, "Right Click");
    keys->ResetAll();
    EXPECT_EQ(keys->GetKeyCode("Use"), KeyCode::Mouse1);
    Restart();
    EXPECT_EQ(keys->GetKeyCode("Use"), KeyCode::E);
}

TEST_F(KeyBindingsTest, TextsNameTheKeysOfTheActionsTheyMentionAsTheyAreBoundNow)
{
    EXPECT_EQ(keys->NameKeysIn("{Use} to take, {Use} again to drop, {Twice} twice, {Nothing} at all"),
              "E to take, E again to drop, B twice, {Nothing} at all");
    keys->SetBinding("Use", KeyCode::Mouse1);
    EXPECT_EQ(keys->NameKeysIn("Press {Use}"), "Press Right Click");
}

TEST_F(KeyBindingsTest, AnUnboundActionWarnsOnlyWhenQueriedOrRebound)
{
    EXPECT_EQ(keys->GetKeyCode("Fly"), KeyCode::None);
    EXPECT_FALSE(keys->HasBinding("Fly") || keys->HasBinding(""));
    EXPECT_THAT(game.warnings, SizeIs(0));
    EXPECT_FALSE(keys->GetKey("Fly") || keys->TrySetBinding("Fly", KeyCode::F));
    EXPECT_THAT(game.warnings, SizeIs(2));

    keys->SetBinding("Fly", KeyCode::F);
    EXPECT_EQ(keys->GetKeyCode("Fly"), KeyCode::F);
}

TEST_F(KeyBindingsTest, TheLaterOfTwoBindingsAnswersAndBothAreRemovedTogether)
{
    EXPECT_EQ(keys->GetKeyCode("Twice"), KeyCode::B);
    keys->RemoveBinding(keys->bindings[1].action);
    keys->Rebuild();
    EXPECT_FALSE(keys->HasBinding("Twice"));
    EXPECT_THAT(keys->bindings, SizeIs(2));
}

TEST_F(KeyBindingsTest, AStoredNumberThatIsNoKeyIsNeverPressed)
{
    PlayerPrefs::SetInt("binding.Use", 123456);
    Restart();
    player.KeyDown(KeyCode::E);
    game.Step();
    EXPECT_FALSE(keys->GetKey("Use"));
    EXPECT_EQ(KeyBindings::GetKeyDisplayName(keys->GetKeyCode("Use")), "None");
}

TEST_F(KeyBindingsTest, AnInstanceMadeOnDemandStaysAndALaterOneRemovesItself)
{
    game.Restart();
    const auto onDemand = KeyBindings::Instance();
    const auto late = game.Add("- {name: Late, components: {KeyBindings: {}}}");
    game.Step();
    EXPECT_FALSE(late);
    EXPECT_EQ(KeyBindings::Instance(), onDemand);
}

}  // namespace
}  // namespace cw
