#pragma once

#include "platform/scene/ref.h"

namespace cw {

class ConveyorInputPort;
class ConveyorOutputPort;
template <class T>
class Schema;

/// How the save file names the two ends of a belt: each by its machine's SaveableEntity, and by its place among that
/// machine's ports. Reordering the ports of a prefab therefore breaks saved belts.
struct ConveyorLinkRecord {
    std::string inputRootId;
    int inputPortIndex = 0;
    std::string outputRootId;
    int outputPortIndex = 0;

    static void Describe(Schema<ConveyorLinkRecord>& schema);
    /// Empty unless both machines have a SaveableEntity.
    static ConveyorLinkRecord Between(const ConveyorOutputPort& output, const ConveyorInputPort& input);

    bool IsEmpty() const { return inputRootId.empty() || outputRootId.empty(); }
    /// Whether both ports can be found now.
    bool EndsExist() const;
    /// These two throw a std::runtime_error that says why there is no such port.
    Ref<ConveyorInputPort> FindInputPort() const;
    Ref<ConveyorOutputPort> FindOutputPort() const;
};

}  // namespace cw
