#pragma once

#include "core/save/save_attributes.h"
#include "platform/scene/register_type.h"
#include "support/running_game.h"

namespace cw {

/// A component with three saved fields and one that is not saved.
struct SaveProbe : Behaviour {
    static constexpr int Farm = 20;
    static constexpr int Barn = 21;

    int count = 0;
    std::string note;
    Vector3 target;
    int unsaved = 0;
    int countAtCallback = -1;
    Event<> onRestored;

    static void Describe(Schema<SaveProbe>& schema)
    {
        schema.Field("count", &SaveProbe::count, SaveFieldAttribute{}, SaveCallbackAttribute{"Apply"});
        schema.Field("note", &SaveProbe::note, SaveFieldAttribute{});
        schema.Field("target", &SaveProbe::target, SaveFieldAttribute{});
        schema.Field("unsaved", &SaveProbe::unsaved);
        schema.Field("onRestored", &SaveProbe::onRestored);
        schema.Action("Apply", &SaveProbe::Apply);
    }

    void Apply()
    {
        countAtCallback = count;
        onRestored.Invoke();
    }

    /// Adds the saveable prefab "crate" and two scenes that save themselves. Both hold the global "Bank"; the farm
    /// also holds "Gate".
    static void AddContent(RunningGame& game)
    {
        RegisterType<Behaviour>("Behaviour");  // The game has not started yet.
        RegisterType<SaveProbe>("SaveProbe");
        game.AddContent("prefabs/crate.yaml", R"(
name: Crate
scale: 2
components: {SaveProbe: {}, SaveableEntity: {prefabKey: crate, autoLoad: false}}
)");
        const std::string shared = R"(
- {name: Saving, components: {AutoSaveController: {}, DevSceneReloadHotkey: {}}}
- {name: Bank, components: {SaveProbe: {}, SaveableComponentSet: {id: bank, isGlobal: true, autoLoad: false}}}
)";
        game.AddContent("scenes/21_barn.yaml", shared);
        game.AddContent(
            "scenes/20_farm.yaml",
            shared + "- {name: Gate, components: {SaveProbe: {}, SaveableComponentSet: {id: gate, autoLoad: false}}}");
    }
};

}  // namespace cw
