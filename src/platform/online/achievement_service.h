#pragma once

#include "platform/scene/event.h"
#include "platform/scene/service.h"

#include <filesystem>
#include <set>

namespace cw {

/// The player's achievements, kept in a file of the data folder. Deleting progress does not take them away.
class AchievementService : public Service<AchievementService> {
public:
    /// Raised with the id when an achievement is set for the first time.
    Event<std::string> earned;

    AchievementService();

    /// Whether the service can take calls. Callers ask first, as they would of a service that runs elsewhere.
    bool IsValid() const { return valid; }
    void SetValid(bool value) { valid = value; }
    bool HasAchievement(const std::string& id) const { return ids.contains(id); }
    /// False for an empty id. Setting one again is harmless.
    bool SetAchievement(const std::string& id);
    /// Writes what is new. False, with a warning, when that fails; the next call tries again.
    bool StoreStats();

private:
    std::filesystem::path file;
    std::set<std::string> ids;
    bool valid = true;
    bool changed = false;
};

}  // namespace cw
