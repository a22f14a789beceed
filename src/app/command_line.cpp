#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <random>

namespace cw {

std::variant<CommandLine, ExitCode> ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    line.game.seed = std::random_device()();
    std::string dataFolder = UserDataFolder().string();
    std::string screenshot;

    CLI::App parser("Critterworks: catch critters and put them to work.", "critterworks");
    parser.add_option("--data-dir", dataFolder, "Where saves, preferences and the log are kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--scene", line.game.scene, "Start in this scene; 0 is the menu")->type_name("N");
    parser.add_option("--seed", line.game.seed, "Seed the random numbers, to make a run repeat")->type_name("N");
    parser
        .add_option("--frames", line.frames, "Run N frames of 1/60 s as fast as possible; fail if an error is logged")
        ->type_name("N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
    CLI::Option* headless = parser.add_flag("--headless", line.game.headless, "No window, graphics or sound");
    parser.add_option("--screenshot", screenshot, "Save a picture of the last frame")
        ->type_name("FILE.png")
        ->excludes(headless);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? ExitCode::Success : ExitCode::BadUsage;
    }
    line.game.dataFolder = dataFolder;
    line.screenshot = screenshot;
    return line;
}

}  // namespace cw
