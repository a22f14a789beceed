/*
 * Turns the program's arguments into a CommandLine, or into an exit code when the program should
 * stop at once. Each option is bound to a variable that already holds its default, and parsing
 * overwrites only those that were given. Values that need another type go through local variables
 * and are converted once parsing has succeeded.
 */
#include "app/command_line.h"

#include "platform/online/join_code.h"

#include <CLI/CLI.hpp>

#include <random>

namespace cw {

std::variant<CommandLine, ExitCode> ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    // A fresh seed for each run, which --seed replaces when given.
    line.game.seed = std::random_device()();
    std::string dataFolder = UserDataFolder().string();
    std::string screenshot;
    std::uint16_t hostPort = NetAddress::DefaultPort;
    std::string joinAddress;

    CLI::App parser("Critterworks: catch critters and put them to work.", "critterworks");
    parser.add_option("--data-dir", dataFolder, "Where saves, preferences and the log are kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--scene", line.game.scene, "Start in this scene; 0 is the menu")->type_name("N");
    parser.add_option("--seed", line.game.seed, "Seed the random numbers, to make a run repeat")->type_name("N");
    // The range refuses negative counts. Its empty description keeps the limits out of the help
    // text.
    parser
        .add_option("--frames", line.frames, "Run N frames of 1/60 s as fast as possible; fail if an error is logged")
        ->type_name("N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
    CLI::Option* headless = parser.add_flag("--headless", line.game.headless, "No window, graphics or sound");
    parser.add_option("--screenshot", screenshot, "Save a picture of the last frame")
        ->type_name("FILE.png")
        ->excludes(headless);
    // The port may be left out: a bare --host is read as though the default string had been typed
    // after it, which is why the port is given there as text.
    CLI::Option* host =
        parser.add_option("--host", hostPort, "Let a second player join, with the code that the game shows")
            ->type_name("[PORT]")
            ->expected(0, 1)
            ->default_str(std::to_string(NetAddress::DefaultPort))
            ->check(CLI::Range(1, 65535).description(""));
    // CLI11 takes an empty string from a check as approval and any other as the error to show.
    const auto checkAddress = [](const std::string& text) {
        return NetAddress::Parse(text) ? "" : "expected HOST or HOST:PORT";
    };
    CLI::Option* join = parser.add_option("--join", joinAddress, "Visit another player's game")
                            ->type_name("HOST[:PORT]")
                            ->check(checkAddress)
                            ->excludes(host);
    // Judges the tidied code, but the option stores the text as it was typed. Only an upper limit
    // is set on the length, so a shorter code passes here.
    const auto checkCode = [](const std::string& text) {
        const std::string code = JoinCode::Tidy(text);
        return !code.empty() && code.size() <= 2 * JoinCode::Length && std::ranges::all_of(code, ::isalnum)
                   ? ""
                   : "expected the host's join code, such as 7KQ2M-XH4PB";
    };
    // Refused without --join. Since --join in turn excludes --host, a code cannot be combined with
    // hosting either.
    parser.add_option("--code", line.game.joinCode, "The join code that the host shows")
        ->type_name("CODE")
        ->check(checkCode)
        ->needs(join);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. CLI11 prints the text and returns 0 for
        // it, which becomes Success; a real mistake returns another number and becomes BadUsage.
        return parser.exit(error) == 0 ? ExitCode::Success : ExitCode::BadUsage;
    }
    line.game.dataFolder = dataFolder;
    line.screenshot = screenshot;
    // The port variable holds the default even when --host is absent, so the option itself is
    // asked whether it was given.
    line.game.hostPort = *host ? std::optional(hostPort) : std::nullopt;
    line.game.joinAddress = NetAddress::Parse(joinAddress);
    return line;
}

}  // namespace cw
