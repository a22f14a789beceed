#include "platform/storage/committed_files.h"

#include "platform/scene/log.h"
#include "platform/storage/damaged_copies.h"

#include <array>
#include <limits>
#include <span>
#include <utility>

namespace cw {
namespace {

/// Half of what the number can hold.
constexpr std::int64_t HighestGeneration = std::numeric_limits<std::int64_t>::max() / 2;

/// One of the files as it was found.
struct Found {
    std::optional<std::string> text;
    std::optional<std::int64_t> generation;  ///< Only when the text is sound.

    bool Sound() const { return generation.has_value(); }
    bool Damaged() const { return text && !generation; }
};

Found Examine(std::optional<std::string> text, const CommittedFiles::Reader& read)
{
    Found found{std::move(text), std::nullopt};
    if (found.text)
        found.generation = read(*found.text);
    // Every generation that is read must leave room for the commits after it, and no player commits anywhere near
    // this many times: only damage or a hand puts one there.
    if (found.generation && (*found.generation < 0 || *found.generation >= HighestGeneration))
        found.generation.reset();
    return found;
}

using Pair = std::pair<Found*, Found*>;

/// The newest pair whose two files one commit wrote, the first of those as new; null for none.
const Pair* NewestWhole(std::span<const Pair> pairs)
{
    const Pair* chosen = nullptr;
    for (const Pair& pair : pairs) {
        if (pair.first->Sound() && pair.second->Sound() && *pair.first->generation == *pair.second->generation &&
            (!chosen || *pair.first->generation > *chosen->first->generation))
            chosen = &pair;
    }
    return chosen;
}

/// What the deletion mark holds, for each extent of a removal.
constexpr std::string_view WorldMark = "world";
constexpr std::string_view EverythingMark = "world and preferences";

}  // namespace

CommittedFiles::CommittedFiles(FileSystem& files, const std::filesystem::path& folder)
    : files(&files),
      deletionMark(folder / "deleting.mark"),
      world(files, folder / "save.json", folder / "save.backup.json"),
      preferences(files, folder / "preferences.json", folder / "preferences.backup.json"),
      nextPreferences(folder / "preferences.next.json"),
      thread([this] { Run(); })
{}

CommittedFiles::~CommittedFiles()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

CommittedFiles::Opened CommittedFiles::Open(const Reader& readWorld, const Reader& readPreferences, bool setAside)
{
    // A removal that was cut short is as good as done: its files are not read, and go now.
    const std::optional<bool> marked = MarkedForDeletion();
    const bool worldGone = marked.has_value();
    const bool preferencesGone = marked.value_or(false);
    if (worldGone && setAside) {
        if (const std::error_code error = FinishDeletion(preferencesGone))
            Log::Error("The saved game could not be deleted: {}.", error.message());
    }
    const auto text = [](bool gone, std::optional<std::string> text) { return gone ? std::nullopt : std::move(text); };
    Found worldMain = Examine(text(worldGone, world.MainText()), readWorld);
    Found worldBackup = Examine(text(worldGone, world.BackupText()), readWorld);
    Found preferencesMain = Examine(text(preferencesGone, preferences.MainText()), readPreferences);
    Found preferencesBackup = Examine(text(preferencesGone, preferences.BackupText()), readPreferences);
    std::string waitingText;
    nextPreferencesOnDisk = !files->Read(nextPreferences, waitingText);
    Found preferencesNext = Examine(
        text(preferencesGone, nextPreferencesOnDisk ? std::optional(waitingText) : std::nullopt), readPreferences);

    // Main files first, then the backups, then the pairs that a commit cut short can leave.
    const std::array<Pair, 5> pairs{{{&worldMain, &preferencesMain},
                                     {&worldBackup, &preferencesBackup},
                                     {&worldBackup, &preferencesMain},
                                     {&worldMain, &preferencesBackup},
                                     {&worldMain, &preferencesNext}}};
    const Pair* chosen = NewestWhole(pairs);

    Opened opened;
    const auto soundOne = [](Found& main, Found& backup) -> Found* {
        return main.Sound() ? &main : backup.Sound() ? &backup : nullptr;
    };
    Found* chosenWorld = chosen ? chosen->first : soundOne(worldMain, worldBackup);
    Found* chosenPreferences = chosen ? chosen->second : soundOne(preferencesMain, preferencesBackup);
    // The first commit to write a world, cut short before its preferences: the moment before it had no world. A lost
    // backup leaves the same files, though, so the world is kept beside them: it is not in use, but not gone either.
    bool firstWorldCutShort = !chosen && chosenWorld == &worldMain && chosenPreferences && !worldBackup.text &&
                              *chosenWorld->generation > *chosenPreferences->generation;
    if (firstWorldCutShort) {
        opened.unpairedWorld = setAside ? world.SetAsideMain(UnpairedKind) : std::nullopt;
        // A world that cannot be kept is used as it is, rather than written over by the next commit.
        firstWorldCutShort = opened.unpairedWorld.has_value();
        if (firstWorldCutShort)
            chosenWorld = nullptr;
    }
    const bool anyWorld = worldMain.text || worldBackup.text;
    const bool anyPreferences = preferencesMain.text || preferencesBackup.text;
    opened.unmatched = !chosen && !firstWorldCutShort && anyWorld && anyPreferences;

    const std::int64_t chosenGeneration = chosen ? *chosen->first->generation : 0;
    std::int64_t newest = 0;
    for (const Found* found : {&worldMain, &worldBackup, &preferencesMain, &preferencesBackup, &preferencesNext}) {
        if (found->Sound())
            newest = std::max(newest, *found->generation);
    }
    nextGeneration = newest + 1;
    opened.cutShort =
        firstWorldCutShort || (chosen && !worldMain.Damaged() && !preferencesMain.Damaged() &&
                               ((worldMain.Sound() && *worldMain.generation > chosenGeneration) ||
                                (preferencesMain.Sound() && *preferencesMain.generation > chosenGeneration)));

    const auto take = [&](Side side, Found* found, Found& main, BackedUpFile& file, std::optional<std::string>& into) {
        if (main.Damaged()) {
            const std::optional<std::filesystem::path> aside = setAside ? file.SetAsideMain() : std::nullopt;
            opened.damaged.emplace_back(side, aside.value_or(std::filesystem::path()));
        } else if (!main.text && found) {
            opened.missing.push_back(side);
        }
        if (found) {
            into = found->text;
            file.Accept(*found->text);
        }
    };
    take(Side::World, chosenWorld, worldMain, world, opened.world);
    take(Side::Preferences, chosenPreferences, preferencesMain, preferences, opened.preferences);
    if (Found* other = chosenPreferences == &preferencesMain ? &preferencesBackup : &preferencesMain; other->Sound())
        opened.previousPreferences = other->text;
    return opened;
}

void CommittedFiles::Submit(Commit commit)
{
    const std::lock_guard lock(mutex);
    nextGeneration = std::max(nextGeneration, commit.generation + 1);
    waiting = std::move(commit);
    changed.notify_all();
}

void CommittedFiles::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
}

std::optional<std::string> CommittedFiles::LatestWorld()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
    return latestWorld;
}

std::optional<std::error_code> CommittedFiles::TakeOutcome()
{
    const std::lock_guard lock(mutex);
    return std::exchange(outcome, std::nullopt);
}

void CommittedFiles::KeepBackups()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !writing; });
    world.KeepBackup();
    preferences.KeepBackup();
    backupsKept = true;
}

std::error_code CommittedFiles::Delete(bool preferencesToo)
{
    std::unique_lock lock(mutex);
    waiting.reset();
    changed.wait(lock, [this] { return !writing; });
    latestWorld.reset();
    // Removing the files one by one would leave, after a crash between them, preferences without their world: the
    // coins and items of a yard that is gone.
    if (const std::error_code error = files->Replace(deletionMark, preferencesToo ? EverythingMark : WorldMark))
        return error;
    return FinishDeletion(preferencesToo);
}

std::optional<bool> CommittedFiles::MarkedForDeletion() const
{
    std::string mark;
    if (files->Read(deletionMark, mark))
        return std::nullopt;
    if (mark != WorldMark && mark != EverythingMark) {
        Log::Warning("{} is not a mark that this game writes; it is ignored.", deletionMark.string());
        return std::nullopt;
    }
    return mark == EverythingMark;
}

std::error_code CommittedFiles::FinishDeletion(bool preferencesToo)
{
    unfinishedDeletion = preferencesToo;
    const std::error_code worldError = world.Delete();
    std::error_code preferencesError = preferencesToo ? preferences.Delete() : std::error_code();
    // Waiting preferences belong to a commit with a world, and go with it.
    if (files->Exists(nextPreferences)) {
        if (const std::error_code error = files->Remove(nextPreferences))
            preferencesError = preferencesError ? preferencesError : error;
        else
            nextPreferencesOnDisk = false;
    }
    if (worldError || preferencesError)
        return worldError ? worldError : preferencesError;
    // Only once every file is gone, so that a crash on the way leaves the mark to finish with.
    if (const std::error_code error = files->Remove(deletionMark))
        return error;
    unfinishedDeletion.reset();
    return {};
}

void CommittedFiles::Run()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || stopping; });
        if (!waiting)
            return;
        const Commit commit = *std::exchange(waiting, std::nullopt);
        writing = true;
        lock.unlock();
        std::optional<std::string> worldText;
        std::error_code result;
        try {
            if (commit.world)
                worldText = commit.world->Make();
        } catch (...) {
            // Nothing is written: the next commit tries again.
            result = std::make_error_code(std::errc::invalid_argument);
        }
        if (!result)
            result = Write(worldText, commit.preferences);
        lock.lock();
        if (worldText)
            latestWorld = std::move(worldText);
        outcome = result;
        writing = false;
        changed.notify_all();
    }
}

std::error_code CommittedFiles::Write(const std::optional<std::string>& worldText, const std::string& preferencesText)
{
    if (unfinishedDeletion) {
        if (const std::error_code error = FinishDeletion(*unfinishedDeletion))
            return error;
    }
    // Kept backups hold no pair of the commit before this one, so the world's main file may only be replaced once
    // the preferences that go with it are on the disk.
    if (backupsKept && worldText) {
        if (const std::error_code error = files->Replace(nextPreferences, preferencesText))
            return error;
        nextPreferencesOnDisk = true;
    }
    if (const std::error_code error = preferences.RefreshBackup())
        return error;
    if (worldText) {
        if (const std::error_code error = world.RefreshBackup())
            return error;
        if (const std::error_code error = world.WriteMain(*worldText))
            return error;
    }
    if (const std::error_code error = preferences.WriteMain(preferencesText))
        return error;
    // Only a whole commit is good enough for the backups.
    if (worldText)
        world.Accept(*worldText);
    preferences.Accept(preferencesText);
    if (nextPreferencesOnDisk) {
        if (const std::error_code error = files->Remove(nextPreferences))
            return error;
        nextPreferencesOnDisk = false;
    }
    return {};
}

}  // namespace cw
