#include "platform/storage/log_file.h"

#include "support/faulty_file_system.h"
#include "support/game_test.h"
#include "support/networking.h"

namespace cw {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Logs : public GameTest {
protected:
    std::filesystem::path file = game.options.dataFolder / "probe" / "log.txt";

    Logs() { std::filesystem::create_directories(file.parent_path()); }

    std::string Current() const { return ReadFile(file); }
    std::string Previous() const { return ReadFile(LogFile::PreviousOf(file)); }
};

TEST_F(Logs, CountALineThatRepeatsInPlaceOfWritingItAgain)
{
    {
        LogFile log(file);
        log.Write(LogLevel::Info, "Started.");
        for (int i = 0; i < 100000; ++i)
            log.Write(LogLevel::Warning, "The host sent a pose that makes no sense.");
        log.Write(LogLevel::Error, "The host sent a pose that makes no sense.");
        log.Write(LogLevel::Info, "Hosting.");
        log.Write(LogLevel::Info, "Hosting.");
        EXPECT_EQ(Current(), "Started.\n"
                             "Warning: The host sent a pose that makes no sense.\n"
                             "Warning: (the line above came 99999 more times)\n"
                             "Error: The host sent a pose that makes no sense.\n"
                             "Hosting.\n");
    }
    // Closing tells the count of the last run.
    EXPECT_THAT(Current(), EndsWith("Hosting.\n(the line above came 1 more time)\n"));
}

TEST_F(Logs, KeepToTheirLimitByMovingOnToANewFile)
{
    WriteFile(file, "the run before\n");
    constexpr std::uintmax_t Limit = 64 << 10;
    LogFile log(file, Limit);
    EXPECT_EQ(Previous(), "the run before\n");

    // Two lines that take turns are not folded, and a huge one is cut short.
    for (int i = 0; i < 20000; ++i)
        log.Write(LogLevel::Warning, i % 2 ? "odd" : Format("even {}", i));
    log.Write(LogLevel::Warning, std::string(10 * Limit, 'x'));
    log.Write(LogLevel::Info, "last");
    for (const std::string& text : {Current(), Previous()}) {
        EXPECT_LE(text.size(), Limit);
        EXPECT_THAT(text, Not(HasSubstr("the run before")));
    }
    EXPECT_THAT(Current(), EndsWith(std::string(LogFile::MaxLineBytes, 'x') + "\nlast\n"));
    EXPECT_THAT(Previous(), StartsWith("Warning: "));
    EXPECT_THAT(Previous(), EndsWith("Warning: odd\n"));
}

TEST_F(Logs, OfTheGameStayShortUnderAFloodOfOneWarning)
{
    game.Start();
    for (int i = 0; i < 200000; ++i)
        Log::Warning("The host's save cannot be read: it is not a save.");
    const std::string log = ReadFile(game.options.dataFolder / "log.txt");
    EXPECT_LT(log.size(), 4096u);
    game.warnings.clear();
    game.Quit();
    EXPECT_THAT(ReadFile(game.options.dataFolder / "log.txt"), HasSubstr("came 199999 more times"));
}

}  // namespace
}  // namespace cw
