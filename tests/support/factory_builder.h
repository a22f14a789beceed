#pragma once

#include "platform/scene/game_object.h"

namespace cw {

class SplineConveyor;

/// Builds factories from the shipped prefabs without a player, in the scene that is running.
namespace FactoryBuilder {

/// `machine` is a name in prefabs/machines. Products flow through it towards +x.
Ref<GameObject> Place(std::string_view machine, Vector3 position);
/// Lays a belt from the first free output of one machine to the first free input of the other.
Ref<SplineConveyor> Link(Ref<GameObject> from, Ref<GameObject> to);

/// Builds lines that run for ever at full load, with ten products on each belt from the start. There are five belts
/// to a line, so `beltCount` should be a multiple of that. The lines are 70 m long and 1.9 m apart, from `corner`
/// towards +x and +z. The scene needs a PowerGrid, which is given enough supply, and a MoneyWallet.
void BuildBusyFactory(int beltCount, Vector3 corner = {});
/// The same lines at a standstill: every bin is full and never sold, and every belt as full as it can be.
void BuildJammedFactory(int beltCount, Vector3 corner = {});
int CountRidingProducts();

}  // namespace FactoryBuilder
}  // namespace cw
