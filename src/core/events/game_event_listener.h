#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class ItemDefinition;

/// Responds, while enabled, when its item is raised through the GameEventHub.
class GameEventListener : public Behaviour {
public:
    Ref<ItemDefinition> item;
    Event<> response;

    static void Describe(Schema<GameEventListener>& schema);

    void OnEventRaised(Ref<ItemDefinition> raised);
    /// For trying out wiring.
    void Log(const std::string& message) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cw
