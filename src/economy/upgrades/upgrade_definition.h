#pragma once

#include "platform/scene/event.h"

namespace cw {

template <class T>
class Schema;

/// One permanent bonus that the player can raise by levelling up.
class UpgradeDefinition : public Asset {
public:
    std::string id;  ///< Also its title in an offer, and part of the key its level is stored under.
    std::string description;
    int maxLevel = 3;
    Event<int> onUpgraded;  ///< With the new level.

    static void Describe(Schema<UpgradeDefinition>& schema);

    const std::string& Id() const { return id; }
    void RaiseUpgraded(int level) { onUpgraded.Invoke(level); }
};

}  // namespace cw
