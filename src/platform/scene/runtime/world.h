#pragma once

#include "platform/scene/runtime/clock.h"
#include "platform/scene/runtime/delayed_calls.h"
#include "platform/scene/runtime/message_list.h"
#include "platform/scene/runtime/routine_scheduler.h"

#include <optional>

namespace cw {

/// Owns the scene's objects and runs their lives. It is the engine's inside: game code never includes this header.
class World : public Service<World> {
public:
    Clock clock;
    RoutineScheduler routines;
    DelayedCalls delayedCalls;
    MessageList fixedUpdate{Message::FixedUpdate, &Behaviour::FixedUpdate, "FixedUpdate"};
    MessageList update{Message::Update, &Behaviour::Update, "Update"};
    MessageList lateUpdate{Message::LateUpdate, &Behaviour::LateUpdate, "LateUpdate"};

    std::vector<std::unique_ptr<GameObject>> roots;
    int sceneIndex = -1;
    std::string sceneName;
    std::optional<int> requestedScene;
    bool unloading = false;
    Event<int> sceneLoaded;

    World();

    /// Takes finished objects into the scene, then wakes them all together.
    std::vector<Ref<GameObject>> Adopt(std::vector<std::unique_ptr<GameObject>> objects);
    Ref<GameObject> Adopt(std::unique_ptr<GameObject> object, Ref<Transform> parent);
    /// A copy that is not in the scene yet.
    static std::unique_ptr<GameObject> Clone(GameObject& original);
    static void KeepAcrossLoads(GameObject& object);
    /// Brings the objects' activity, and so their behaviours, in line with their flags and parents.
    void RefreshActivity(const std::vector<Ref<GameObject>>& objects);
    void RefreshActivity(GameObject& object);

    /// Lists a behaviour that has just begun running for the messages it overrides.
    void Enlist(Behaviour& behaviour);
    /// Lists a running behaviour again that has woken up.
    void Readmit(Behaviour& behaviour);
    /// Sends Start to all that wait for it, and then the list's message.
    void Send(MessageList& list);
    void SendPendingStarts();
    /// Reaches every behaviour on an active object.
    void Broadcast(const char* name, const std::function<void(Behaviour&)>& message);

    void DestroyLater(Ref<Object> object, float delay);
    void DestroyNow(Ref<Object> object);
    void RunDueDestruction();
    /// Frees what was destroyed. No callback of the game may be running.
    void FreeDestroyed() { destroyed.clear(); }

    /// Throws a DataError, before it changes anything, for an unknown or faulty scene.
    void LoadScene(int buildIndex);
    /// Destroys the objects of the scene, or all.
    void TearDown(bool includingKept);

private:
    using Behaviours = std::vector<Ref<Behaviour>>;

    static std::unique_ptr<GameObject> CloneStructure(GameObject& original, RefRemap& remap);
    static void CloneFields(GameObject& original, GameObject& copy, const RefRemap& remap);
    static void MarkInWorld(GameObject& object);
    static bool ParentActive(const GameObject& object);
    static void UpdateActivity(GameObject& object, bool parentActive, Behaviours& affected);
    /// Sends each affected behaviour, in execution order, what its object's new activity calls for.
    static void Reconcile(Behaviours& affected);
    void DestroyObjects(const std::vector<Ref<GameObject>>& objects);
    void DestroyComponent(Component& component);
    static void MarkDestroyed(GameObject& object, Behaviours& affected);
    void SayFarewell(const Behaviours& behaviours);
    void RetireTree(GameObject& object);
    void RetireComponent(Component& component);

    MessageList start{Message::Start, &Behaviour::Start, "Start"};
    std::multimap<double, Ref<Object>> doomed;  ///< By the time of their destruction.
    std::vector<std::unique_ptr<Object>> destroyed;
};

}  // namespace cw
