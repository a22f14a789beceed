#pragma once

#include "playthroughs/yard.h"

namespace cw {

class SplineConveyor;

/// A player of the yard who also knows the belt tool. Ports go by the names of their objects.
class FactoryPlayer : public YardPlayer {
public:
    using YardPlayer::YardPlayer;

    static Ref<GameObject> MachineAt(Vector3 point);
    /// Walks to where the port can be seen from the machine's front, and aims at it.
    void AimAtPort(Ref<GameObject> machine, std::string_view port);
    /// Takes an owned belt from the collection and clicks the two ports, in that order.
    Ref<SplineConveyor> DrawBelt(Ref<GameObject> from, Ref<GameObject> to, std::string_view fromPort = "Out",
                                 std::string_view toPort = "In");
};

}  // namespace cw
