#pragma once

#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"
#include "platform/storage/committed_files.h"
#include "platform/storage/log_file.h"

namespace cw {

class PreferenceStore;

/// How the game reads and writes its world, which is the game's business: the storage keeps it in step with the
/// preferences, as one commit.
struct WorldFormat {
    /// Nothing if the text is damaged; otherwise the generation that it carries, 0 for a file from before commits.
    CommittedFiles::Reader read = [](std::string_view) { return std::nullopt; };
    /// The world as it is at this moment, carrying `generation`; nothing while there is no world to keep, or when it
    /// may not be written: then nothing is committed until the world is deleted. Its text may be left to be made on the
    /// writer's thread.
    std::function<std::optional<CommittedFiles::WorldText>(std::int64_t generation)> write = [](std::int64_t) {
        return std::nullopt;
    };
    /// Whether nothing may be committed for now, not even the preferences alone: what they hold goes with a world
    /// that is not to be saved.
    std::function<bool()> withheld = [] { return false; };
};

/// The player's data folder: the way to its files, the preferences, the world's file and the log.
///
/// The world and the preferences are only ever written together, as one commit of both at one moment (see
/// CommittedFiles), so that worth that moves between them is never lost or doubled by a crash.
class Storage : public Service<Storage> {
public:
    /// Creates the folder and reads the newest commit in it. Throws, with a message for the player, when the folder
    /// cannot be made.
    Storage(std::shared_ptr<FileSystem> files, const std::filesystem::path& folder, WorldFormat world = {});
    /// Commits what has changed, and waits for the disk.
    ~Storage();

    FileSystem& Files() { return *files; }
    PreferenceStore& Preferences() { return *preferences; }
    /// False when another game holds the folder: then this one writes nothing there, and says so.
    bool OwnsFolder() const { return lock->Held(); }

    /// The generation of the latest commit, or of the newest file found at the start.
    std::int64_t Generation() const { return committed->NextGeneration() - 1; }
    /// The world of the latest commit, or as it was read at the start; nothing while there is none. It may wait for
    /// the writer to make the text.
    const std::optional<std::string>& WorldText();
    /// Whether WorldText has a world, without waiting.
    bool HasWorld() const { return hasWorld; }

    /// Commits at the end of this frame. Cheap enough to call after every change.
    void RequestCommit() { commitRequested = true; }
    /// Commits the world and the preferences as they are at this moment. The disk is written in the background.
    void Commit();
    /// Commits now, and returns once every commit is on the disk or has failed to get there.
    void CommitAndWait();
    /// Returns once every commit made or asked for is on the disk, or has failed to get there.
    void Flush();
    /// From now on the backups keep what they have: something that was read could not be used.
    void KeepBackups() { committed->KeepBackups(); }
    /// Removes the world's files, and the preferences' too if `preferencesToo`. The next commit writes them anew.
    void Delete(bool preferencesToo);
    /// Commits what has changed, then writes nothing more in this run. Follows a wipe.
    void Seal();
    /// Forgets the world and every preference, and removes all their files as one commit (see CommittedFiles::Delete),
    /// then the copies of them that were set aside (see damaged_copies.h). Nothing more is written in this run. Returns
    /// why the files could not be removed, also when another copy of the game holds them: then none of them is gone,
    /// or the next start finishes the removal, and calling this again tries again (in a copy that did not hold the
    /// folder, by taking it once the other copy has let it go).
    std::error_code Wipe();

private:
    std::shared_ptr<FileSystem> files;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<LogFile> logFile;
    LogSink logSink{[this](LogLevel level, std::string_view line) {
        if (logFile)
            logFile->Write(level, line);
    }};
    WorldFormat world;
    std::unique_ptr<CommittedFiles> committed;
    std::optional<std::string> worldText;
    bool hasWorld = false;
    bool worldTextPending = false;  ///< A commit's world is newer than `worldText`, and the writer makes its text.
    std::unique_ptr<PreferenceStore> preferences;
    bool commitRequested = false;
    std::optional<double> retryAt;  ///< After a failed commit, in unscaled game time.
    bool sealed = false;
    bool wiped = false;  ///< A wipe's files are gone from the disk.
    LoopSystem endOfFrame;

    void Open(const std::filesystem::path& folder);
    void CheckOutcome();
};

}  // namespace cw
