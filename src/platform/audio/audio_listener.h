#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// The player's ears: put one beside the camera. The one enabled last is used; with none, sounds have no position.
class AudioListener : public Behaviour {
public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cw
