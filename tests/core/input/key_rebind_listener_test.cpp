#include "core/input/key_bindings.h"
#include "core/input/key_rebind_listener.h"
#include "support/game_test.h"

namespace cw {
namespace {

using KeyRebinding = GameTest;

TEST_F(KeyRebinding, BindsTheLowestAcceptedKeyOnceAndAddsUnknownActions)
{
    game.Add("- {prefab: core/key_bindings}");
    const Ref<KeyRebindListener> listener = KeyRebindListener::Instance();
    std::string heard;
    listener->onListenStart.AddListener(nullptr, [&] { heard += "start "; });
    listener->onListenStop.AddListener(nullptr, [&] { heard += "stop "; });

    listener->StartListening("");
    EXPECT_FALSE(listener->IsListening());

    listener->StartListening("Jump");
    listener->StartListening("Whistle");
    player.Press(KeyCode::Mouse3);
    EXPECT_EQ(listener->PendingAction(), "Whistle");

    player.KeyDown(KeyCode::Z);
    player.Press(KeyCode::Backspace);
    player.Press(KeyCode::A);
    EXPECT_EQ(KeyBindings::Instance()->GetKeyCode("Whistle"), KeyCode::Backspace);
    EXPECT_EQ(KeyBindings::Instance()->GetKeyCode("Jump"), KeyCode::Space);
    EXPECT_EQ(heard, "start start stop ");
    EXPECT_EQ(game.warnings.size(), 2u);
}

}  // namespace
}  // namespace cw
