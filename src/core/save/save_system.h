#pragma once

#include "core/save/member_binding.h"
#include "core/save/saveable.h"
#include "platform/storage/storage.h"

#include <filesystem>
#include <optional>
#include <unordered_set>

namespace cw {

class SceneSaveData;
class Value;
struct ValueType;

struct MarkedField {
    const FieldInfo* field = nullptr;
    std::string callbackMethod;  ///< Empty when there is none.
};

/// Which pair of files the save service works on.
enum class SaveSlot { Own, Guest };

/// The saved world: the data, its file and backup, and the saveables that are alive. Scenes are build indices.
/// File trouble is logged and never thrown.
class SaveSystem {
public:
    using IdSet = std::unordered_set<std::string>;

    static void Describe(Schema<SaveSystem>& schema);

    // The file: save_system_file.cpp.

    static std::filesystem::path MainPath();
    static std::filesystem::path BackupPath();
    /// Whether the main file exists.
    static bool SaveExists();
    /// Reads the file if that has not been done. The reference is valid until the next reload.
    static SaveData& Data();
    /// Null before the file has been read.
    static SaveData* CurrentData();
    static void EnsureLoaded() { Load(); }
    static void Reload() { Load(true); }
    /// A damaged main file gives way to the backup, and that to fresh data.
    static void Load(bool force = false);
    static void LoadBackup();
    static void Write();
    static void DeleteSave();
    static void ClearScene(int buildIndex);
    static bool HasScene(int buildIndex);

    /// Turns to the other pair of files and forgets the data in memory. The pair left behind is not touched again.
    static void SelectSlot(SaveSlot slot);
    static SaveSlot Slot();
    /// Puts a host's save in the place of the guest file. False, with nothing changed, when the text is no save file,
    /// when it would bring more objects than a game can run, or when the player's own files are in use.
    static bool ReplaceGuestSave(const std::string& text);
    /// Nothing more is written in this run. Follows a wipe, so that the quit cannot bring the world back.
    static void Seal();
    /// The wipe: forgets the world and every preference, and removes the player's files of both as one commit, so
    /// that a crash on the way leaves all of them or none, then the copies set aside beside them, and then a host's
    /// save that a visit brought, in either slot. Nothing more is written in this run. Returns why the files could not
    /// be removed; calling it again tries again.
    static std::error_code DeleteEverything();
    /// How the storage reads and writes the player's own world, in step with the preferences.
    static WorldFormat FileFormat();
    /// Something in the data could not be restored: `what` for the log, and `lost` in the player's words, a noun
    /// such as "belt". The backup keeps what it has for the rest of the run, a copy of the yard as it was saved is
    /// kept beside it for good, and the player is told what was lost and where the copy is.
    static void ReportLoss(std::string_view what, std::string_view lost = "object");

    // Saving and restoring the live objects: save_system.cpp.

    /// Also drops the records of spawned objects that are no longer there.
    static void SaveScene(int buildIndex);
    static void SaveActiveScene();
    static void SaveAll();
    /// Makes the missing spawned objects again, then restores every saveable of the scene and every global one.
    static void LoadScene(int buildIndex, bool force = false);
    static void LoadActiveScene();
    static void LoadAllSaveables();
    /// While a restore is due or under way, saves are ignored: they would overwrite the records with a blank scene.
    static void SetRestoreDue(bool due);

    /// A later saveable with the same id takes the place of the earlier one.
    static void Register(Ref<ISaveable> saveable);
    /// Its record is dropped by the next save, unless it registers again or is only leaving with its scene.
    static void Unregister(Ref<ISaveable> saveable);
    /// Null when no live saveable has that id.
    static Ref<ISaveable> FindRegistered(const std::string& id);
    static bool IsRegistered(const std::string& id) { return FindRegistered(id) != nullptr; }
    /// In order of registration.
    static std::vector<std::string> GetRegisteredIds();
    /// From now on unregistering does nothing.
    static void SetQuitting();
    static void ResetSessionSets();

    // Fields and their texts: save_system_fields.cpp.

    static std::string ValueToText(const ValueType& type, void* value);
    /// Nothing for an empty text or the null marker; the type's default for a text that does not parse.
    static std::optional<Value> TextToValue(const std::string& text, const ValueType& type);
    static const std::vector<MarkedField>& GetMarkedFields(const TypeInfo& type);
    /// Does nothing without a live target and an action of that name that takes no argument.
    static void InvokeCallback(Ref<Object> target, const std::string& methodName);
    /// The class that a record's `componentType` names, or null.
    static const TypeInfo* ResolveType(const std::string& name);
    /// The marked fields of the object and all its descendants.
    static std::vector<MemberBinding> CollectBindings(const GameObject& root);

    /// The scene's saved state was not restored, so it is never saved over: what it shows is not what was saved.
    static void SkipRestore(int buildIndex);
    /// Whether a scene of this run started without its saved state.
    static bool SkippedARestore();

private:
    static void LoadOwn();
    /// The player's own world as it is now, for a commit: the active scene is saved into it first.
    static std::optional<CommittedFiles::WorldText> CommitText(long long generation);
    static void CaptureScene(int buildIndex);
    static void CaptureActiveScene();
    static void Migrate(SaveData& data);
    static void Validate(SaveData& data);
    static void PurgeDestroyed(int buildIndex);
    static void PurgeAllDestroyed();
    static void ForgetDestroyed();
    static void ForgetRestored();
    static void RespawnMissing(int buildIndex, const IdSet& liveIds);
    static void PruneSpawned(SceneSaveData& section, const IdSet& keptIds);
};

}  // namespace cw
