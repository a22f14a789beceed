/*
 * Turns the command line into a run of the game, and the outcome into the exit code of the
 * process. Run sets up terminal logging and the signal handlers, then Play starts the engine,
 * steps it for a fixed number of frames or in real time, and takes the screenshot if one was asked
 * for. Exceptions from Play are printed in Run.
 */
#include "app/command_line.h"
#include "app/main_loop.h"
#include "platform/rendering/graphics.h"
#include "platform/storage/storage.h"

#include <atomic>
#include <iostream>

namespace cw {
namespace {

void SaveScreenshot(const std::filesystem::path& file)
{
    // A run of fixed frames has had drawing switched off, so the picture has to be drawn now, from
    // the state after the last step.
    Graphics::DrawFrame();
    if (!Graphics::ReadFrame().SavePng(file))
        throw std::runtime_error(Format("The screenshot could not be written to {}.", file.string()));
}

void Play(CommandLine line)
{
    line.game.content = std::make_shared<ContentIndex>(FindContentFolder());
    // Lives until Play returns: the screenshot still finds the graphics running, and errors logged
    // during shutdown still reach the sink in Run.
    const std::unique_ptr<Application> application = StartGame(line.game);
    if (line.frames) {
        Graphics::SetDrawsEveryFrame(false);
        RunFrames(*application, *line.frames);
    } else {
        RunInRealTime(*application);
    }
    if (!line.screenshot.empty())
        SaveScreenshot(line.screenshot);
}

ExitCode Run(const CommandLine& line)
{
    // This and `warnings` come before the sink, whose writer refers to both, because locals are
    // destroyed in reverse order.
    std::atomic<bool> errorWasLogged = false;
    // Bounded as the log file is, whatever a run goes through and however long.
    RepeatedLines warnings([](LogLevel level, std::string_view text) { std::cerr << LogPrefix(level) << text << '\n'; },
                           std::chrono::steady_clock::now, 3 * LogFile::DefaultLimit);
    const LogSink terminal(LogSink::Writer([&](LogLevel level, std::string_view text, std::string_view kind) {
        if (level == LogLevel::Error)
            errorWasLogged = true;
        if (level != LogLevel::Info)
            warnings.Add(level, text, kind);
    }));

    // Done before Play, so that a signal during loading is remembered and the loop ends before its
    // first step.
    QuitOnSignals();
    try {
        Play(line);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return ExitCode::Failure;
    }
    // One logged error makes a run of fixed frames exit with 1; the same error in real time leaves
    // 0.
    return line.frames && errorWasLogged ? ExitCode::Failure : ExitCode::Success;
}

}  // namespace
}  // namespace cw

int main(int argc, char** argv)
{
    const auto request = cw::ParseCommandLine(argc, argv);
    const auto* line = std::get_if<cw::CommandLine>(&request);
    return static_cast<int>(line ? cw::Run(*line) : *std::get_if<cw::ExitCode>(&request));
}
