#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Raises its event the first time it is triggered, and never again in any run.
class OneShotPrefsEvent : public Behaviour {
public:
    std::string prefsKey = "flags.firstTime";
    Event<> onFirstTime;

    static void Describe(Schema<OneShotPrefsEvent>& schema);

    void Trigger();
};

}  // namespace cw
