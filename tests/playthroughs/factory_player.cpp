/*
 * Extends the yard's player with finding machines and drawing belts by walking, aiming and
 * clicking. A step that does not work out throws, which stops the test where it went wrong.
 */
#include "playthroughs/factory_player.h"

#include "economy/conveyors/conveyor_ports.h"
#include "economy/conveyors/spline_conveyor.h"
#include "world/creatures/damageable.h"

namespace cw {

Ref<GameObject> FactoryPlayer::MachineAt(Vector3 point)
{
    for (const Ref<Damageable>& each : FindObjectsOfType<Damageable>())
        if (Vector3::Distance(each->transform->Position(), point) < 0.2f)
            return each->gameObject;
    throw std::runtime_error(Format("No machine stands at ({}, {})", point.x, point.z));
}

void FactoryPlayer::AimAtPort(Ref<GameObject> machine, std::string_view port)
{
    const Vector3 position = machine->transform->Find(port)->Position();
    // Flattened, so the player moves away from the machine along the ground whatever the port's
    // height.
    const Vector3 outwards = (position - machine->transform->Position()).WithY(0).Normalized();
    GoTo(position + outwards * 1.5f + Vector3::Back * 2);
    LookAt(position);
}

Ref<SplineConveyor> FactoryPlayer::DrawBelt(Ref<GameObject> from, Ref<GameObject> to, std::string_view fromPort,
                                            std::string_view toPort)
{
    ChooseFromCollection("belt");
    AimAtPort(from, fromPort);
    Press(KeyCode::Mouse0);
    AimAtPort(to, toPort);
    Press(KeyCode::Mouse0);
    // A port that is still free after both clicks means that no belt was joined to it.
    if (to->transform->Find(toPort)->GetComponent<ConveyorPort>()->IsFree())
        throw std::runtime_error(Format("The player could not draw a belt from {} to {}", from->Name(), to->Name()));
    // Takes the last belt found to be the one just drawn.
    return FindObjectsOfType<SplineConveyor>().back();
}

}  // namespace cw
