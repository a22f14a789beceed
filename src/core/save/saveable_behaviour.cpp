/*
 * Gives saveable components their cached list of member bindings and a way to save or load by
 * hand. Members() asks the derived class's CollectMembers on first use and hands out the stored
 * list afterwards. Disabling and destroying both unregister the object from SaveSystem.
 */
#include "core/save/saveable_behaviour.h"

#include "core/save/save_system.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace cw {

void SaveableBehaviour::Describe(Schema<SaveableBehaviour>& schema)
{
    schema.Field("id", &SaveableBehaviour::id);
    schema.Field("autoLoad", &SaveableBehaviour::autoLoad);
    schema.Action("SaveNow", &SaveableBehaviour::SaveNow);
    schema.Action("LoadNow", &SaveableBehaviour::LoadNow);
    schema.Action("RefreshMembers", &SaveableBehaviour::RefreshMembers);
}

void SaveableBehaviour::SaveNow()
{
    SaveSystem::SaveScene(SceneIndex());
}

void SaveableBehaviour::LoadNow()
{
    SaveSystem::Reload();
    Load(SaveSystem::Data());
}

void SaveableBehaviour::RefreshMembers()
{
    members = CollectMembers();
    membersCollected = true;
}

std::string SaveableBehaviour::RandomSuffix()
{
    return Random::NewGuid().substr(0, 8);
}

const std::vector<MemberBinding>& SaveableBehaviour::Members()
{
    // A flag, not a test for an empty list, so an object without marked fields is not searched
    // again on each call.
    if (!membersCollected)
        RefreshMembers();
    return members;
}

void SaveableBehaviour::OnDisable()
{
    SaveSystem::Unregister(this);
}

void SaveableBehaviour::OnDestroy()
{
    SaveSystem::Unregister(this);
}

}  // namespace cw
