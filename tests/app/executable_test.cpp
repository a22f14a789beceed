/*
 * Starts the installed program with real command lines and judges it from outside, by its exit
 * code, its printed text and the files it leaves. SetUp writes a small scene 20, which a test may
 * replace before it calls Run and then reads output. The cases expect 0 for a run that went well,
 * 1 for one that could not start or logged an error, and 2 for a refused command line.
 */
#include "support/faulty_file_system.h"
#include "support/game_test.h"
#include "support/installed_program.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real program, installed in a folder of its own beside a copy of the content.
class Executable : public GameTest, protected InstalledProgram {
protected:
    using InstalledProgram::Run;

    // GameTest is the first base and so is constructed first, which makes game ready to be read
    // here.
    Executable() : InstalledProgram(game.options.dataFolder) {}

    void SetUp() override
    {
        fs::create_directories(folder / "content/scenes");
        WriteScene(R"(
- {name: Camera, components: {Camera: {}}}
- {name: Saving, components: {AutoSaveController: {}}}
)");
    }

    void WriteScene(const std::string& yaml) { WriteFile(folder / "content/scenes/20_probe.yaml", yaml); }
};

TEST_F(Executable, RunsItsFramesSilentlyAndSavesOnTheWayOut)
{
    EXPECT_EQ(Run("--headless --scene 20 --seed 7 --frames 30"), 0);
    EXPECT_EQ(output, "");
    EXPECT_THAT(ReadFile(folder / "data/save.json"), HasSubstr("\"buildIndex\": 20"));
}

TEST_F(Executable, AnswersBadInputWithAClearMessage)
{
    struct Case {
        const char* arguments;
        int exitCode;
        const char* message;
    };
    // Only the first element names Case: the list's type is deduced from it, and the bare braces
    // after it convert to that type.
    for (const Case& each : {Case{"--help", 0, "--screenshot"},
                             {"--sene 1", 2, "--sene"},
                             {"--frames lots", 2, "--frames"},
                             {"--frames -1", 2, "--frames"},
                             {"--headless --screenshot a.png", 2, "excludes"},
                             {"--code 7KQ2MX", 2, "requires --join"},
                             {"--join localhost --code 'a code?'", 2, "join code"},
                             {"--headless --scene 99", 1, "99"}}) {
        EXPECT_EQ(Run(each.arguments), each.exitCode) << each.arguments;
        EXPECT_THAT(output, HasSubstr(each.message));
    }

    // The runs above may have left a data folder here, and a plain file can take that name only
    // once it is gone.
    fs::remove_all(folder / "data");
    WriteFile(folder / "data", "a file, not a folder");
    EXPECT_EQ(Run("--headless --frames 1"), 1);
    EXPECT_THAT(output, HasSubstr("data folder"));
}

TEST_F(Executable, NamesTheFileLineAndFieldOfFaultyContent)
{
    // The faulty value stands on the third line of this text, hence the 3 expected after the file
    // name.
    WriteScene("- name: Saving\n  components:\n    AutoSaveController: {interval: soon}\n");
    EXPECT_EQ(Run("--headless --scene 20 --frames 1"), 1);
    EXPECT_THAT(output, testing::ContainsRegex("20_probe.yaml:3.*interval"));
}

TEST_F(Executable, FailsWhenAnErrorIsLogged)
{
    WriteScene("- {name: Lost, components: {LifecycleEvents: {onStart: [{call: SceneLoader.LoadScene, with: 99}]}}}");
    EXPECT_EQ(Run("--headless --scene 20 --frames 2"), 1);
    EXPECT_THAT(output, HasSubstr("Error: "));
}

TEST_F(Executable, FoldsWarningsOfOneKindOnTheTerminalThoughEachNamesSomethingElse)
{
    // Each names another lever, in letters alone, as a hostile host's yard might name each of its critters.
    std::string scene = "- {name: Camera, components: {Camera: {}}}\n";
    // Writes i in base 26, lowest digit first: 0 gives aaa, 27 gives bba and 1999 gives xyc, so no
    // two names are equal.
    for (int i = 0; i < 2000; ++i) {
        const std::string name{static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26 % 26),
                               static_cast<char>('a' + i / 676)};
        scene += Format("- {{name: Lever {}, components: {{Interactable: {{}}}}}}\n", name);
    }
    WriteScene(scene);
    EXPECT_EQ(Run("--headless --scene 20 --frames 2"), 0);
    EXPECT_LE(std::ranges::count(output, '\n'), 3) << output.substr(0, 1000);
    // One of the 2000 warnings stands for its kind, which leaves 1999 to be counted.
    EXPECT_NE(output.find("Warning: (1999 more of its kind: "), std::string::npos) << output.substr(0, 1000);
}

TEST_F(Executable, SaysInOneSentenceThatThereIsNoDisplay)
{
    EXPECT_EQ(Run("--scene 20 --frames 1", "SDL_VIDEODRIVER=x11"), 1);
    // The pattern must match the whole output and [^\n]* stops at a line end, so a second line
    // fails the test.
    EXPECT_THAT(output, testing::MatchesRegex("[^\n]*display[^\n]*\n"));
}

TEST_F(Executable, SaysInOneSentenceThatOpenGlIsTooOld)
{
    EXPECT_EQ(
        Run("--scene 20 --frames 1", "SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 MESA_GL_VERSION_OVERRIDE=3.3"),
        1);
    EXPECT_THAT(output, testing::MatchesRegex("[^\n]*OpenGL 4.5[^\n]*\n"));
}

TEST_F(Executable, SaysInOneSentenceThatTheSoundDeviceCannotBeOpened)
{
    WriteFile(folder / "sound.conf", "[alsa]\ndevice = missing\n");
    // Unlike a missing display, a sound device that cannot be opened still leaves the exit code at
    // 0.
    EXPECT_EQ(Run("--scene 20 --frames 1",
                  Format("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=alsa ALSOFT_CONF='{}/sound.conf'", folder.string())),
              0);
    EXPECT_THAT(output, testing::MatchesRegex("[^\n]*silent[^\n]*\n"));
}

TEST_F(Executable, TakesAScreenshotWithOrWithoutASoundDevice)
{
    for (const std::string driver : {"null", "nonexistent"}) {
        const fs::path picture = folder / (driver + ".png");
        WriteScene(R"(- {name: Camera, components: {Camera: {}, AudioSource: {clip: coin, playOnAwake: true}}})");
        EXPECT_EQ(Run(Format("--scene 20 --frames 2 --screenshot '{}'", picture.string()),
                      "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=" + driver),
                  0)
            << output;
        EXPECT_EQ(output.find("silent") != std::string::npos, driver != "null");
        EXPECT_THAT(ReadFile(picture), testing::StartsWith("\x89PNG"));
    }
}

TEST_F(Executable, SavesWhenInterruptedInRealTime)
{
    // The log appears only after the signal handlers are in place.
    WriteFile(folder / "interrupt", R"(
"$@" &
until [ -e "$3/log.txt" ] || ! kill -0 $!; do sleep 0.05; done
kill -TERM $!
wait $!
)");
    // No --frames is given, so the signal has to end the run. The script receives the program's
    // command line as "$@", and its closing wait passes on the program's exit code, which is how
    // the 0 reaches Run.
    EXPECT_EQ(Run("--headless --scene 20", Format("sh '{}/interrupt'", folder.string())), 0) << output;
    EXPECT_TRUE(fs::exists(folder / "data/save.json"));
}

}  // namespace
}  // namespace cw
