#pragma once

#include "economy/conveyors/conveyor_ports.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/production/power_grid.h"
#include "support/factory_builder.h"
#include "support/game_test.h"

namespace cw {

/// Base of tests that run shipped machines in a bare scene, which has a wallet and is saved.
class FactoryTest : public GameTest {
protected:
    static constexpr int Scene = 20;
    static constexpr int Fluff = 0, Felt = 1, Plushie = 2;

    void SetUp() override
    {
        game.AddContent("scenes/20_factory.yaml", R"(
- {name: Services, components: {PowerGrid: {}, MoneyWallet: {}, AutoSaveController: {}}}
- {name: Habitat, prefab: world/habitat})");
        game.Start(Scene);
        game.Step();
    }

    template <class T>
    static Ref<T> Place(std::string_view machine, Vector3 position = {})
    {
        return FactoryBuilder::Place(machine, position)->GetComponentInChildren<T>();
    }
    static std::vector<Ref<SplineConveyor>> Belts() { return FindObjectsOfType<SplineConveyor>(); }
    /// Those that are out of the pool.
    static int ShownProducts()
    {
        return static_cast<int>(std::ranges::count_if(FindObjectsOfType<Transform>(), [](const Ref<Transform>& each) {
            return !each->Parent() && (each->Name() == "Fluff" || each->Name() == "Felt" || each->Name() == "Plushie");
        }));
    }
};

}  // namespace cw
