#pragma once

#include "app/game.h"

#include <variant>

namespace cw {

enum class ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

/// What the player asked for when starting the program.
struct CommandLine {
    GameOptions game;                  ///< All but the content.
    std::optional<int> frames;         ///< Run this many, as fast as possible, in place of real time.
    std::filesystem::path screenshot;  ///< Empty for none.
};

/// An exit code means that there is nothing to run: the help or a complaint has been printed.
std::variant<CommandLine, ExitCode> ParseCommandLine(int argc, const char* const* argv);

}  // namespace cw
