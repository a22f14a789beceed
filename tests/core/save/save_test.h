/*
 * Gives the save tests a game whose file access goes through a FaultyFileSystem, with helpers to
 * change scenes, spawn crates and read back what was stored. Enter starts the game if it is not
 * running and otherwise loads the scene in place; Restart quits and starts anew in the Farm scene
 * over the same data folder, so what a test finds afterwards came from the files. Crates are told
 * apart by their counts, and files are read through OnDisk.
 */
#pragma once

#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "platform/assets/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/storage.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"
#include "support/save_probe.h"

namespace cw {

/// A game with SaveProbe's scenes, on a disk that can be made to fail.
class SaveTest : public GameTest {
protected:
    static constexpr int Farm = SaveProbe::Farm;
    static constexpr int Barn = SaveProbe::Barn;

    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    std::filesystem::path mainFile = game.options.dataFolder / "save.json";
    std::filesystem::path backupFile = game.options.dataFolder / "save.backup.json";

    SaveTest()
    {
        // Set before the first Enter starts the game, so that its run begins on this disk.
        game.options.files = files;
        SaveProbe::AddContent(game);
    }

    void Enter(int scene)
    {
        if (game.IsRunning())
            SceneManager::LoadSceneNow(scene);
        else
            game.Start(scene);
        game.Step();
    }

    void Restart()
    {
        game.Quit();
        Enter(Farm);
    }

    static Ref<SaveProbe> Probe(std::string_view name) { return GameObject::Find(name)->GetComponent<SaveProbe>(); }

    static Ref<SaveProbe> SpawnCrate(int count)
    {
        const auto probe = Instantiate(Resources::LoadPrefab("crate"))->GetComponent<SaveProbe>();
        probe->count = count;
        return probe;
    }

    static std::vector<int> CrateCounts()
    {
        std::vector<int> counts;
        for (const Ref<SaveableEntity>& entity : FindObjectsOfType<SaveableEntity>())
            counts.push_back(entity->GetComponent<SaveProbe>()->count);
        return counts;
    }

    /// What the file holds once every commit made so far has reached the disk.
    static std::string OnDisk(const std::filesystem::path& file)
    {
        // Commits are written later than they are made; reading without the flush could show the
        // file before the newest one.
        if (Storage::Find())
            Storage::Get().Flush();
        return ReadFile(file);
    }

    bool WasWarnedOfDamage()
    {
        // Looking empties the list, so a second call sees just the warnings that came after the
        // first.
        return std::ranges::any_of(std::exchange(game.warnings, {}),
                                   [](const std::string& line) { return line.find("damaged") != std::string::npos; });
    }
};

}  // namespace cw
