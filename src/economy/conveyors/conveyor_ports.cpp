/*
 * Ties each port to the machine around it. On waking, a port looks up the Damageable whose death
 * counts as its removal, then the receiver or source that belts fetch from it. A link is set on
 * one side at a time, so whoever joins two ports must set both.
 */
#include "economy/conveyors/conveyor_ports.h"

#include "platform/scene/schema.h"
#include "world/creatures/damageable.h"

namespace cw {

void ConveyorPort::Describe(Schema<ConveyorPort>& schema)
{
    schema.Field("rootOverride", &ConveyorPort::rootOverride);
    schema.Field("label", &ConveyorPort::label);
    schema.Field("linkChanged", &ConveyorPort::linkChanged);
}

bool ConveyorPort::IsRemoved() const
{
    // Without a Damageable above it, a port does not count as removed.
    return machine && machine->IsDead();
}

void ConveyorPort::Awake()
{
    machine = GetComponentInParent<Damageable>(Include::Inactive);
}

template <class Contract>
Ref<Contract> ConveyorPort::FindServedPart(std::string_view role) const
{
    const Ref<Transform> root = rootOverride ? rootOverride : transform->Root();
    const Ref<Contract> part = root->GetComponentInChildren<Contract>(Include::Inactive);
    if (!part)
        Log::Error("{} has no product {} for its port {}", root->Name(), role, Name());
    return part;
}

void ConveyorPort::Link(Ref<ConveyorPort> port)
{
    // Listeners run while linkedPort still holds the old partner.
    linkChanged.Invoke();
    linkedPort = port;
}

Ref<ConveyorOutputPort> ConveyorInputPort::LinkedPort() const
{
    return linkedPort.As<ConveyorOutputPort>();
}

void ConveyorInputPort::SetLinkedPort(Ref<ConveyorOutputPort> port)
{
    Link(port);
}

void ConveyorInputPort::Awake()
{
    // Without the base version machine would stay null, and IsRemoved would stay false after the
    // machine's death.
    ConveyorPort::Awake();
    receiver = FindServedPart<IProductReceiver>("receiver");
}

void ConveyorOutputPort::Awake()
{
    ConveyorPort::Awake();
    source = FindServedPart<IProductSource>("source");
}

}  // namespace cw
