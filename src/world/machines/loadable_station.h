#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// The hunter's home. It is loaded once, with the critter that becomes the hunter, and holds one catch at a time.
class LoadableStation : public Behaviour {
public:
    Ref<GameObject> hunter;   ///< Carries a CreatureThief. Author it inactive.
    Ref<GameObject> content;  ///< Shown while a catch waits.
    bool ready = false;       ///< A catch waits. Saved.
    bool loaded = false;      ///< Saved.

    static void Describe(Schema<LoadableStation>& schema);

    void Load();
    /// Gives up the catch and sends the hunter out again.
    void TakeContent();

private:
    void Update() override;
    void ApplyLoaded() { SetActive(hunter, loaded); }
};

}  // namespace cw
