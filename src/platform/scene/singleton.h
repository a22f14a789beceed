#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Gives a component a static Instance(): `class Wallet : public Behaviour, public Singleton<Wallet>`.
/// The instance reads as null once it is destroyed, so nothing has to clear it.
template <class T>
class Singleton {
public:
    static Ref<T> Instance() { return instance; }

protected:
    /// For Awake, where the first one wins: true when this one is now the instance.
    [[nodiscard]] bool ClaimInstance()
    {
        if (!instance)
            TakeInstance();
        return instance == static_cast<T*>(this);
    }
    /// As ClaimInstance, and a later duplicate destroys its game object.
    [[nodiscard]] bool ClaimInstanceOrDestroy()
    {
        if (ClaimInstance())
            return true;
        Destroy(static_cast<T*>(this)->gameObject);
        return false;
    }
    /// As ClaimInstanceOrDestroy, and the winner is kept across scene loads.
    [[nodiscard]] bool ClaimPersistentInstance()
    {
        if (!ClaimInstanceOrDestroy())
            return false;
        DontDestroyOnLoad(static_cast<T*>(this)->gameObject);
        return true;
    }
    /// For Awake, where the latest one wins.
    void TakeInstance() { instance = static_cast<T*>(this); }
    void ReleaseInstance()
    {
        if (instance == static_cast<T*>(this))
            instance = nullptr;
    }

    /// For an Instance() that is never null: finds one in the scene, or else makes one on a new object.
    static Ref<T> FindOrCreateInstance(const char* objectName)
    {
        if (!instance)
            instance = FindObjectOfType<T>();
        if (!instance)
            instance = GameObject::Create(objectName)->template AddComponent<T>();
        return instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace cw
