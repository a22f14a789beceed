#pragma once

#include "platform/scene/singleton.h"

namespace cw {

/// Holds one object of the scene for prefabs to reach, through ObjectShowHide.
class SceneServiceLocator : public Behaviour, public Singleton<SceneServiceLocator> {
public:
    Ref<GameObject> target;

    static void Describe(Schema<SceneServiceLocator>& schema);

private:
    void Awake() override { TakeInstance(); }
};

}  // namespace cw
