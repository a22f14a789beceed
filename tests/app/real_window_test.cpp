#include "core/input/key_bindings.h"
#include "platform/input/input.h"
#include "platform/rendering/screen.h"
#include "platform/storage/operating_system.h"
#include "platform/storage/player_prefs.h"
#include "support/game_test.h"

#include <cstdlib>
#include <fstream>

namespace cw {
namespace {

/// Takes the executable and the data folder. Each step waits for its effect, so a slow machine only takes longer.
constexpr const char* Prologue = R"sh(
set -e
log="$2/log.txt"
rm -f "$log"
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$1" --data-dir "$2" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
await() {
    for try in $(seq 600); do "$@" 2>/dev/null && return; sleep 0.1; done
    echo "Gave up waiting for: $*"; cat "$log"; exit 1
}
logged() { grep -q "$1" "$log"; }
sized() { xdotool getwindowgeometry $window | grep -q "$1"; }
gone() { ! kill -0 $game; }
click() { xdotool mousemove --window $window $1 $2 sleep 0.1 click 1; }
await logged "Frame rate cap"
window=$(xdotool search --name Critterworks | tail -1)
xdotool windowfocus $window
)sh";

/// Drives the real program in a real window. A headless rehearsal finds out where to click.
class RealWindow : public GameTest {
protected:
    std::string script = Prologue;

    void Click(std::string_view widget, std::string_view effect)
    {
        player.Hover(widget);
        const Vector2 point = Input::MousePosition();
        script +=
            Format("click {:.0f} {:.0f}\nawait {}\n", point.x, static_cast<float>(Screen::Height()) - point.y, effect);
        player.Press(KeyCode::Mouse0);
    }

    int RunScript() const
    {
        const std::filesystem::path file = game.options.dataFolder / "drive.sh";
        std::ofstream(file) << script << "wait $game\n";
        return std::system(Format("xvfb-run -a -s '-screen 0 1280x720x24' bash '{}' '{}' '{}'", file.string(),
                                  (ExecutableFolder() / "critterworks").string(), game.options.dataFolder.string())
                               .c_str());
    }
};

TEST_F(RealWindow, TheMenuAnswersARealMouseAndKeyboard)
{
    game.Start(0);
    PlayerPrefs::Seal();
    Click("Open controls", "logged 'Controls panel'");
    Click("Interact/Key", "logged 'Waiting for the new key'");
    player.Press(KeyCode::G);
    script += "xdotool key g\nawait logged 'now bound'\n";
    Click("Open settings", "logged 'Settings panel'");
    Click("Windowed", "sized 1088x612");
    Click("Quit", "gone");

    ASSERT_EQ(RunScript(), 0);

    game.Start(0);
    EXPECT_EQ(KeyBindings::Instance()->GetKeyCode("Interact"), KeyCode::G);
    EXPECT_EQ(Screen::Size(), (Vector2Int{1088, 612}));
}

}  // namespace
}  // namespace cw
