#pragma once

#include "core/input/actions.h"
#include "platform/input/key_code.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// What interactables and stations share: an identity, a prompt, and an on/off state that shows a linked object and
/// ticks every two seconds while it is on.
class Usable : public Behaviour {
public:
    std::string id;  ///< Author it wherever the state is stored: a generated one is new in every run.
    std::string prompt;
    std::string actionName = Actions::Interact;
    bool stateEnabled = true;  ///< Whether SetState may switch it.
    bool isOn = false;
    Ref<GameObject> linkedObject;

    static void Describe(Schema<Usable>& schema);
    static std::string KeyCodeToDisplayName(KeyCode key);

    const std::string& Id() const { return id; }
    const std::string& Prompt() const { return prompt; }
    const std::string& ActionName() const { return actionName; }
    bool StateEnabled() const { return stateEnabled; }
    bool IsOn() const { return isOn; }
    void SetPrompt(std::string text) { prompt = std::move(text); }
    void EnsureId();

    /// Asked every frame while the player looks at it, so it must be cheap and change nothing.
    virtual bool CanInteract() = 0;
    virtual std::string GetPrompt() = 0;
    virtual void OnRepeatTick() = 0;

    /// Stores nothing: that is SaveState's job. What was stored comes back at Start.
    void SetState(bool on);
    /// Makes the linked object and the tick follow `isOn`.
    void ApplyState();
    void SaveState();
    void LoadState();
    /// As LoadState, and with nothing stored an authored "on" is applied again.
    void LoadStateOrDefault();
    /// On a placed machine it includes that machine's id, so that each copy of a prefab has a state of its own.
    std::string GetSaveKey() const;

protected:
    Usable(const char* saveKeyPrefix, std::string defaultPrompt)
        : prompt(std::move(defaultPrompt)), saveKeyPrefix(saveKeyPrefix)
    {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Fills in a reference that content left empty, from this object or one above it. Logs an error when it cannot.
    template <class T>
    void FindMachine(Ref<T>& machine) const
    {
        if (!machine)
            machine = GetComponentInParent<T>();
        if (!machine)
            Log::Error("{} finds no machine to work", DebugName());
    }

private:
    void SyncRepeatRoutine();
    Routine RepeatRoutine();

    const char* saveKeyPrefix;
    RoutineHandle repeatRoutine;
    bool stateApplied = false;
};

}  // namespace cw
