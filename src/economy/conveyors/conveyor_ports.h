#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

namespace cw {

class ConveyorOutputPort;
class Damageable;

/// Where a belt joins a machine. It shares its object with the collider that the belt tool aims at, and products pass
/// through it along its x axis.
class ConveyorPort : public Behaviour {
public:
    Ref<Transform> rootOverride;  ///< Where it looks for the part that it serves; otherwise the whole machine.
    Ref<Transform> label;         ///< The word over it while the belt tool could use it. Aiming at it is aiming here.
    Event<> linkChanged;          ///< Just before the link changes.

    static void Describe(Schema<ConveyorPort>& schema);

    /// Also once the port at the belt's other end has been destroyed.
    bool IsFree() const { return !linkedPort; }
    /// True from the moment its machine dies, which may be a while before it disappears.
    bool IsRemoved() const;

protected:
    ConveyorPort() = default;

    void Awake() override;
    /// Logs an error when there is none.
    template <class Contract>
    Ref<Contract> FindServedPart(std::string_view role) const;
    void Link(Ref<ConveyorPort> port);

    Ref<ConveyorPort> linkedPort;

private:
    Ref<Damageable> machine;
};

/// The end of a belt.
class ConveyorInputPort final : public ConveyorPort {
public:
    Ref<IProductReceiver> Receiver() const { return receiver; }
    Ref<ConveyorOutputPort> LinkedPort() const;
    /// Null frees it.
    void SetLinkedPort(Ref<ConveyorOutputPort> port);

private:
    void Awake() override;

    Ref<IProductReceiver> receiver;
};

/// The start of a belt.
class ConveyorOutputPort final : public ConveyorPort {
public:
    Ref<IProductSource> Source() const { return source; }
    Ref<ConveyorInputPort> LinkedPort() const { return linkedPort.As<ConveyorInputPort>(); }
    /// Null frees it.
    void SetLinkedPort(Ref<ConveyorInputPort> port) { Link(port); }

private:
    void Awake() override;

    Ref<IProductSource> source;
};

}  // namespace cw
