#pragma once

#include "platform/storage/backed_up_file.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace cw {

/// The two files that the player's progress lives in, the world and the preferences, each with a backup. Worth moves
/// between them (a sale empties a bin in the world and fills the wallet in the preferences), so they are only ever
/// written together, as one commit, and both carry the commit's generation. Whenever the game ends, a restart finds a
/// pair written by one commit.
///
/// A commit refreshes the preferences' backup, then the world's, then replaces the world's main file and last the
/// preferences' main file, each in one step. So whichever preferences file survives, the world of its generation is
/// on the disk too. While the backups keep what they have, they hold no commit of this run, so the preferences go
/// first to a file of their own (`preferences.next.json`), which pairs with the world's main file until the
/// preferences' main file has been replaced too.
///
/// The files are written on a thread of their own, so that no frame waits for the disk. Call everything else from one
/// thread.
class CommittedFiles {
public:
    enum class Side { World, Preferences };

    /// What a reader makes of a file: nothing if it is damaged; otherwise its generation, or 0 if it was written
    /// before commits had generations.
    using Reader = std::function<std::optional<std::int64_t>(std::string_view text)>;

    /// The pair that Open chose, and what it found on the way.
    struct Opened {
        std::optional<std::string> world, preferences;
        /// The other preferences file, if it is sound: where a key found damaged later takes its value from.
        std::optional<std::string> previousPreferences;
        /// Main files that were damaged, and where they were set aside (empty if they could not be moved).
        std::vector<std::pair<Side, std::filesystem::path>> damaged;
        /// The side whose main file was missing while its backup served.
        std::vector<Side> missing;
        /// No commit's pair was whole, so each file stands alone.
        bool unmatched = false;
        /// A newer main file was left out: the commit that wrote it was cut short.
        bool cutShort = false;
        /// A sound world newer than every preferences file, with no backup, was moved here: it pairs with nothing.
        std::optional<std::filesystem::path> unpairedWorld;
    };

    /// A world's text, or the work that makes it out of a copy taken at the commit's moment. The writer's thread does
    /// that work, so that a big world costs the frame no printing. An exception from it fails the commit.
    class WorldText {
    public:
        WorldText(std::string text) : make([text = std::move(text)] { return text; }) {}
        explicit WorldText(std::function<std::string()> make) : make(std::move(make)) {}
        std::string Make() const { return make(); }

    private:
        std::function<std::string()> make;
    };

    struct Commit {
        std::int64_t generation = 0;
        /// Nothing while there is no world to keep: then its files are left as they are.
        std::optional<WorldText> world;
        std::string preferences;
    };

    CommittedFiles(FileSystem& files, const std::filesystem::path& folder);
    /// Finishes what was submitted.
    ~CommittedFiles();

    /// Reads the files and takes the newest pair that one commit wrote, main files first. A damaged main file is
    /// set aside when `setAside` is on: the next commit would replace it, and the player may want it back.
    Opened Open(const Reader& readWorld, const Reader& readPreferences, bool setAside);
    /// One more than any generation on the disk when it was opened, and then than every commit since.
    std::int64_t NextGeneration() const { return nextGeneration; }

    /// Supersedes a commit that is still waiting its turn.
    void Submit(Commit commit);
    void WaitUntilIdle();
    /// The text of the world of the latest commit, once it is made; nothing if no commit since the start or the last
    /// Delete had a world. Waits for the writer.
    std::optional<std::string> LatestWorld();
    /// The outcome of the latest commit that finished since the last call; nothing if none did.
    std::optional<std::error_code> TakeOutcome();
    /// From now on both backups keep what they have: what was read has turned out to lack something.
    void KeepBackups();
    /// Removes the world's files, and both files of the preferences if `preferencesToo`, as one commit: a mark that
    /// names what goes reaches the disk first, in one step, and a start that finds it finishes the removal. So a crash
    /// on the way leaves all of those files or none of them. Waits for the writer.
    std::error_code Delete(bool preferencesToo);

    const BackedUpFile& File(Side side) const { return side == Side::World ? world : preferences; }

private:
    FileSystem* files;
    /// Lasts from the start of a removal to its end.
    std::filesystem::path deletionMark;
    /// A removal of the world alone, or of everything, that failed on the way: the next commit finishes it first, or
    /// the next start would remove what that commit wrote.
    std::optional<bool> unfinishedDeletion;
    BackedUpFile world, preferences;
    /// Where a commit's preferences wait for its world while the backups are kept (see above).
    std::filesystem::path nextPreferences;
    bool nextPreferencesOnDisk = false;
    bool backupsKept = false;
    std::int64_t nextGeneration = 1;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Commit> waiting;
    std::optional<std::error_code> outcome;
    std::optional<std::string> latestWorld;
    bool writing = false;
    bool stopping = false;
    std::thread thread;

    void Run();
    std::error_code Write(const std::optional<std::string>& worldText, const std::string& preferencesText);
    /// Whether a removal that the mark on the disk names takes the preferences too; nothing when there is no mark, or
    /// one that is not ours.
    std::optional<bool> MarkedForDeletion() const;
    std::error_code FinishDeletion(bool preferencesToo);
};

}  // namespace cw
