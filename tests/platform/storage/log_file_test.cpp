/*
 * Tests how repeated lines are folded into counts and how the log keeps to a size limit. Lines go
 * through a LogFile, a RepeatedLines with a small callback, or the running game. Where spans
 * matter in detail, a clock moved by hand decides when one is over. Counts held back come out with
 * a later line or when the object is destroyed, so those tests give it a block of its own and
 * check the full output after it.
 */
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

/// A clock that moves only when told.
class StoppedClock {
public:
    // The function keeps a pointer to this clock, so the clock must outlive whatever reads it; the
    // tests declare it first.
    RepeatedLines::Clock Reader()
    {
        return [this] { return now; };
    }
    void Advance(std::chrono::steady_clock::duration time) { now += time; }

private:
    std::chrono::steady_clock::time_point now;
};

TEST_F(Logs, CountTheRepeatsOfEachLineInPlaceOfWritingThemAgain)
{
    StoppedClock clock;
    {
        LogFile log(file, LogFile::DefaultLimit, clock.Reader());
        log.Write(LogLevel::Info, "Started.");
        for (int i = 0; i < 100000; ++i) {
            log.Write(LogLevel::Warning, "The host sent a pose that makes no sense.");
            log.Write(LogLevel::Warning, "The host sent a record that is too long.");
            // 100000 turns of 10 microseconds make one second, less than a span, so each warning
            // is written once and its other 99999 repeats are only counted.
            clock.Advance(std::chrono::microseconds(10));
        }
        // The same text at another level is a line of its own: it is written at once and adds
        // nothing to the warning's count.
        log.Write(LogLevel::Error, "The host sent a pose that makes no sense.");
        EXPECT_EQ(Current(), "Started.\n"
                             "Warning: The host sent a pose that makes no sense.\n"
                             "Warning: The host sent a record that is too long.\n"
                             "Error: The host sent a pose that makes no sense.\n");
        // Moving the clock writes nothing by itself. The next line finds the span over, and the
        // counts go out ahead of it.
        clock.Advance(RepeatedLines::Span);
        log.Write(LogLevel::Info, "Hosting.");
        log.Write(LogLevel::Info, "Hosting.");
        EXPECT_EQ(Current(), "Started.\n"
                             "Warning: The host sent a pose that makes no sense.\n"
                             "Warning: The host sent a record that is too long.\n"
                             "Error: The host sent a pose that makes no sense.\n"
                             "Warning: (99999 more times: The host sent a pose that makes no sense.)\n"
                             "Warning: (99999 more times: The host sent a record that is too long.)\n"
                             "Hosting.\n");
    }
    // Closing tells the counts of the last span.
    EXPECT_THAT(Current(), EndsWith("Hosting.\n(1 more time: Hosting.)\n"));
}

TEST_F(Logs, OnTheTerminalStayShortUnderAFloodOfWarningsThatTakeTurns)
{
    StoppedClock clock;
    // Declared outside the block because the last counts arrive while the RepeatedLines is being
    // destroyed.
    std::string terminal;
    int lines = 0;
    {
        RepeatedLines warnings(
            [&](LogLevel level, std::string_view line) {
                terminal += Format("{}{}\n", LogPrefix(level), line);
                ++lines;
            },
            clock.Reader());
        // Four minutes of a hostile host, a warning every millisecond, and a few lines of every kind.
        for (int i = 0; i < 240000; ++i) {
            // A span has 10000 turns, 5000 for each warning: one is written and 4999 are counted.
            warnings.Add(LogLevel::Warning,
                         i % 2 ? "The host's pose makes no sense." : "The host's message is too long.");
            if (i % 10000 == 0)
                warnings.Add(LogLevel::Warning, Format("Line {} of its own.", i));
            clock.Advance(std::chrono::milliseconds(1));
        }
    }
    // Each span of ten seconds: the two warnings, their two counts and the line of its own.
    EXPECT_EQ(lines, 24 * 5);
    EXPECT_THAT(terminal, HasSubstr("Warning: (4999 more times: The host's pose makes no sense.)\n"));
    EXPECT_THAT(terminal, HasSubstr("Line 230000 of its own."));
}

TEST_F(Logs, OnTheTerminalFoldLinesOfOneKindAndStopAtTheirLimit)
{
    StoppedClock clock;
    std::string terminal;
    constexpr std::uintmax_t Limit = 64 << 10;
    {
        RepeatedLines warnings(
            [&](LogLevel level, std::string_view line) { terminal += Format("{}{}\n", LogPrefix(level), line); },
            clock.Reader(), Limit);
        // An hour of a hostile host: every line names another critter, and a few kinds take turns.
        for (int i = 0; i < 360'000; ++i) {
            const std::string critter = Format("Runner {}", i);
            // The third argument is the kind that the line is counted under. The texts differ in
            // the runner's number, so without it each would be new and be written.
            warnings.Add(LogLevel::Warning, Format("{} has left the walkable ground", critter),
                         "{} has left the walkable ground");
            warnings.Add(LogLevel::Warning, Format("{} finds no player", critter), "{} finds no player");
            if (i == 5) {
                EXPECT_EQ(terminal,
                          "Warning: Runner 0 has left the walkable ground\nWarning: Runner 0 finds no player\n");
            }
            // 1000 turns make a span: Runner 0 is written, 1 to 999 are counted and Runner 1000
            // opens the next. The hour has 360 spans of four lines, over 200 bytes together, so
            // more than 72000 bytes would come out and the limit of 65536 is reached.
            clock.Advance(std::chrono::milliseconds(10));
        }
    }
    EXPECT_THAT(terminal, HasSubstr("Warning: (999 more of its kind: Runner 0 has left the walkable ground)\n"
                                    "Warning: (999 more of its kind: Runner 0 finds no player)\n"
                                    "Warning: Runner 1000 has left the walkable ground\n"));
    EXPECT_LE(terminal.size(), Limit + 200);
    EXPECT_THAT(terminal, EndsWith("The log in the data folder goes on.)\n"));
}

TEST_F(Logs, KeepToTheirLimitByMovingOnToANewFileAndKeepThePreviousRunsLog)
{
    WriteFile(file, "the run before\n");
    WriteFile(LogFile::EarlierOf(file), "the earlier part of the run before\n");
    constexpr std::uintmax_t Limit = 64 << 10;
    // Opening the log moves the old one to the previous place and removes the earlier part, so
    // both must be on the disk before this line.
    LogFile log(file, Limit);
    EXPECT_FALSE(std::filesystem::exists(LogFile::EarlierOf(file)));

    // Each line is new, so none is folded; and a huge one is cut short.
    for (int i = 0; i < 20000; ++i)
        log.Write(LogLevel::Warning, Format("line {}", i));
    log.Write(LogLevel::Warning, std::string(10 * Limit, 'x'));
    log.Write(LogLevel::Info, "last");
    EXPECT_EQ(Previous(), "the run before\n");
    // The 20000 lines come to nearly six times the limit, so the log moves on more than once and
    // this file holds only a late part of them. The last two may lie on either side of a move,
    // hence the joined text below.
    const std::string earlier = ReadFile(LogFile::EarlierOf(file));
    for (const std::string& text : {Current(), earlier})
        EXPECT_LE(text.size(), Limit);
    EXPECT_THAT(Current(), EndsWith(std::string(LogFile::MaxLineBytes, 'x') + "\nlast\n"));
    EXPECT_THAT(earlier, StartsWith("Warning: line "));
    EXPECT_THAT(earlier + Current(), HasSubstr("Warning: line 19998\nWarning: line 19999\n"));
}

TEST_F(Logs, OfTheGameStayShortUnderAFloodOfOneWarning)
{
    game.Start();
    for (int i = 0; i < 200000; ++i)
        Log::Warning("The host's save cannot be read: it is not a save.");
    const std::string log = ReadFile(game.options.dataFolder / "log.txt");
    // Written out in full, the warnings would take more than ten million bytes.
    EXPECT_LT(log.size(), 4096u);
    game.warnings.clear();
    game.Quit();
    // Read after the quit, because closing the log tells the counts still held back.
    EXPECT_THAT(ReadFile(game.options.dataFolder / "log.txt"), HasSubstr("more times: The host's save cannot be read"));
}

}  // namespace
}  // namespace cw
