/*
 * Marks objects to outlive scene loads and remembers which ones are done. `objects` is the list
 * from the scene and from Register; `kept` holds the ids already dealt with, so that Keep can skip
 * them. Awake first keeps the registry's own root, then runs the list through KeepAll.
 */
#include "core/scene_flow/persistent_object_registry.h"

#include "platform/scene/schema.h"

namespace cw {

void PersistentObjectRegistry::Describe(Schema<PersistentObjectRegistry>& schema)
{
    schema.Field("objects", &PersistentObjectRegistry::objects);
    schema.Action("KeepAll", &PersistentObjectRegistry::KeepAll);
    schema.Action("Keep", &PersistentObjectRegistry::Keep);
    schema.Action("Register", &PersistentObjectRegistry::Register);
    schema.Action("Unregister", &PersistentObjectRegistry::Unregister);
    schema.Action("Clear", &PersistentObjectRegistry::Clear);
}

void PersistentObjectRegistry::Awake()
{
    DontDestroyOnLoad(transform->Root()->gameObject);
    KeepAll();
}

void PersistentObjectRegistry::KeepAll()
{
    // Emptied first, or Keep would skip the objects it had seen before.
    kept.clear();
    for (const Ref<GameObject>& object : objects) {
        if (object)
            Keep(object);
        else
            Log::Warning("The list of persistent objects has an empty entry.");
    }
}

void PersistentObjectRegistry::Keep(Ref<GameObject> object)
{
    if (!object || kept.contains(object.Id()))
        return;
    // Keeping the root keeps all below it; keeping a child itself would tear it out of its hierarchy.
    DontDestroyOnLoad(object->transform->Root()->gameObject);
    // Marks the object and its ancestors, not its siblings. For C under B under A, all three go
    // in, so a later Keep(B) returns at once, while a sibling of C still passes through.
    for (Ref<Transform> link = object->transform; link; link = link->Parent()) {
        if (kept.insert(link->gameObject.Id()).second)
            Log::Info("Kept across scenes: {}", link->Name());
    }
}

void PersistentObjectRegistry::Register(Ref<GameObject> object)
{
    if (!object || std::ranges::count(objects, object) > 0)
        return;
    objects.push_back(object);
    Keep(object);
    Log::Info("Listed {} as persistent.", object->Name());
}

// Leaves `kept` alone, so registering the object again lists it but Keep has nothing to do.
void PersistentObjectRegistry::Unregister(Ref<GameObject> object)
{
    if (object && std::erase(objects, object) > 0)
        Log::Info("No longer listed as persistent: {}", object->Name());
}

void PersistentObjectRegistry::Clear()
{
    objects.clear();
    kept.clear();
    Log::Info("The list of persistent objects was cleared.");
}

}  // namespace cw
