#pragma once

#include "platform/scene/singleton.h"

namespace cw {

/// Shows a hidden object for good, once it is unlocked or the store's first gate is bought. One to a scene.
class PersistentUnlockObject : public Behaviour, public Singleton<PersistentUnlockObject> {
public:
    Ref<GameObject> target;
    std::string keyOverride;       ///< Stands for the target's name in the stored key.
    float activationDelay = 0.2f;  ///< Seconds.

    static void Describe(Schema<PersistentUnlockObject>& schema);
    static bool IsPurchased();

    bool IsActive() const { return target && target->ActiveSelf(); }
    std::string GetKey() const { return KeyWith("shown"); }

    void CheckAndActivate();
    void Unlock();
    void Lock();
    void Toggle();
    /// Forgets the unlock and the purchase of the gate. The target stays as it is.
    void ResetState();

private:
    void Awake() override;
    void Start() override;
    std::string KeyWith(std::string_view suffix) const;
    bool HasTargetOrWarn() const;
    void Activate();
    void SetShown(bool shown);
};

}  // namespace cw
