#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class WorldRegistry;

/// Is collected once in a stored game. The WorldRegistry counts it then, and again at every later load.
class PersistentCollectible : public Behaviour {
public:
    std::string collectedKey;  ///< Its own key in the preferences.

    static void Describe(Schema<PersistentCollectible>& schema);
    /// The argument lets events that pass a number call it.
    void Collect(float /*ignored*/);

private:
    void Start() override;
    void CountAndVanish();

    Ref<WorldRegistry> registry;
    bool counted = false;
};

}  // namespace cw
