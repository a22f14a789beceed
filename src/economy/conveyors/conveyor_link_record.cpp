/*
 * Turns the two ends of a belt into something that can be saved, and back into ports. An end is
 * the id of its machine's root entity plus the port's index among all ports below that root.
 * Saving and finding both go through PortsOfMachine, so they count alike.
 */
#include "economy/conveyors/conveyor_link_record.h"

#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/conveyors/conveyor_ports.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

// Inactive ports are counted too; otherwise switching one off would shift the index of those after
// it.
std::vector<Ref<ConveyorPort>> PortsOfMachine(const Component& part)
{
    return part.transform->Root()->GetComponentsInChildren<ConveyorPort>(Include::Inactive);
}

// A port missing from the list gets the list's size, an index that FindPort rejects.
int IndexOf(const ConveyorPort& port)
{
    const auto ports = PortsOfMachine(port);
    return static_cast<int>(std::ranges::find(ports, &port, &Ref<ConveyorPort>::Get) - ports.begin());
}

// Throws rather than returning null, so a caller gets either a port of the asked kind or a message
// saying what is missing.
template <class Port>
Ref<Port> FindPort(const std::string& rootId, int index)
{
    const auto entity = SaveSystem::FindRegistered(rootId).As<SaveableEntity>();
    if (!entity)
        throw std::runtime_error(Format("the machine \"{}\" is missing", rootId));
    const auto ports = PortsOfMachine(*entity);
    const Ref<Port> port = index >= 0 && index < std::ssize(ports) ? ports[index].As<Port>() : nullptr;
    if (!port)
        throw std::runtime_error(Format("{} has no port {} of the right kind", entity->Name(), index));
    return port;
}

}  // namespace

void ConveyorLinkRecord::Describe(Schema<ConveyorLinkRecord>& schema)
{
    schema.Name("ConveyorLinkRecord");
    schema.Field("inputRootId", &ConveyorLinkRecord::inputRootId);
    schema.Field("inputPortIndex", &ConveyorLinkRecord::inputPortIndex);
    schema.Field("outputRootId", &ConveyorLinkRecord::outputRootId);
    schema.Field("outputPortIndex", &ConveyorLinkRecord::outputPortIndex);
}

// Gives a default record when either root has no SaveableEntity, as there is no id to save. The
// fields run input first, the reverse of the parameters.
ConveyorLinkRecord ConveyorLinkRecord::Between(const ConveyorOutputPort& output, const ConveyorInputPort& input)
{
    const auto outputRoot = output.transform->Root()->GetComponent<SaveableEntity>();
    const auto inputRoot = input.transform->Root()->GetComponent<SaveableEntity>();
    if (!outputRoot || !inputRoot)
        return {};
    return {inputRoot->Id(), IndexOf(input), outputRoot->Id(), IndexOf(output)};
}

// Turns the exceptions of the lookups into a plain no.
bool ConveyorLinkRecord::EndsExist() const
{
    try {
        return !IsEmpty() && FindInputPort() && FindOutputPort();
    } catch (const std::runtime_error&) {
        return false;
    }
}

Ref<ConveyorInputPort> ConveyorLinkRecord::FindInputPort() const
{
    return FindPort<ConveyorInputPort>(inputRootId, inputPortIndex);
}

Ref<ConveyorOutputPort> ConveyorLinkRecord::FindOutputPort() const
{
    return FindPort<ConveyorOutputPort>(outputRootId, outputPortIndex);
}

}  // namespace cw
