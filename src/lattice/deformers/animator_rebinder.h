#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Animator;

/// Starts an animator afresh once the deformers on its object have replaced the mesh.
class AnimatorRebinder final : public Behaviour {
public:
    Ref<Animator> animator;  ///< Unset: the one on this object, if there is one.

    static void Describe(Schema<AnimatorRebinder>& schema);
    void Rebind();

private:
    void Start() override { Rebind(); }
};

}  // namespace cw
