/*
 * Plays the game twice: headless inside the test, and as the built executable on a virtual X
 * display. The headless player finds widgets by name, and the positions it gets are appended to a
 * shell script as mouse commands. RunScript then drives the real program with that script, on the
 * same data folder. The checks read the script's exit status and, in the first test, the settings
 * that the program left on disk.
 */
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
        // Mouse positions count from the bottom of the window and xdotool from the top, so y is
        // turned over: at a height of 720, 700 becomes 20.
        script +=
            Format("click {:.0f} {:.0f}\nawait {}\n", point.x, static_cast<float>(Screen::Height()) - point.y, effect);
        // The rehearsal presses as well, so that the next widget is looked up on the screen this
        // click leads to.
        player.Press(KeyCode::Mouse0);
    }

    /// The screen's pixels are kept in the data folder, as the file Xvfb_screen0.
    int RunScript(std::string_view screenSize = "1280x720") const
    {
        const std::filesystem::path file = game.options.dataFolder / "drive.sh";
        // Ending with the wait makes the program's own exit status that of the script.
        std::ofstream(file) << script << "wait $game\n";
        return std::system(Format("xvfb-run -a -s '-screen 0 {3}x24 -fbdir {2}' bash '{0}' '{1}' '{2}'", file.string(),
                                  (ExecutableFolder() / "critterworks").string(), game.options.dataFolder.string(),
                                  screenSize)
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

    // A fresh headless start reads back what the real program stored in the shared folder.
    game.Start(0);
    EXPECT_EQ(KeyBindings::Instance()->GetKeyCode("Interact"), KeyCode::G);
    EXPECT_EQ(Screen::Size(), (Vector2Int{1088, 612}));
}

TEST_F(RealWindow, ThePictureFillsAWindowThatHasGrown)
{
    game.Start(0);
    player.Click("Open settings");
    player.Click("Windowed");
    game.Quit();
    // Pixels are counted from the end of the file, four bytes each, which steps round any header.
    // On a 1600 by 900 screen, 1600 * 800 from the end is the left edge of row 100, and 1 is the
    // bottom right corner.
    script += R"sh(
screen="$2/Xvfb_screen0"
painted() { tail -c $((4 * $1)) "$screen" | head -c 3 | od -An -tx1 | grep -qv '00 00 00'; }
xdotool windowmove $window 0 0
await painted $((1600 * 800))
xdotool windowsize $window 1600 900
await painted 1
kill $game
)sh";

    EXPECT_EQ(RunScript("1600x900"), 0);
}

}  // namespace
}  // namespace cw
