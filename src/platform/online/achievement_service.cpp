/*
 * Keeps the achievement ids in memory as a set, read at construction from a text file with one id
 * to a line. SetAchievement only marks a change; an id outlasts the run once StoreStats has
 * written the whole set.
 */
#include "platform/online/achievement_service.h"

#include "platform/scene/application.h"
#include "platform/storage/storage.h"

#include <sstream>

namespace cw {

AchievementService::AchievementService() : file(Application::PersistentDataPath() / "achievements.txt")
{
    std::string stored;
    if (Storage::Get().Files().Read(file, stored))
        return;
    std::istringstream lines(stored);
    for (std::string id; std::getline(lines, id);)
        ids.insert(id);
}

bool AchievementService::SetAchievement(const std::string& id)
{
    if (id.empty())
        return false;
    // The insertion reports true only for a new id, so a repeated one neither raises the event nor
    // causes a write.
    if (ids.insert(id).second) {
        changed = true;
        earned.Invoke(id);
    }
    return true;
}

bool AchievementService::StoreStats()
{
    if (!changed)
        return true;
    std::string lines;
    for (const std::string& id : ids)
        lines += id + '\n';
    const std::error_code error = Storage::Get().Files().Replace(file, lines);
    if (error)
        Log::Warning("The achievements could not be stored: {}", error.message());
    changed = static_cast<bool>(error);
    return !changed;
}

}  // namespace cw
