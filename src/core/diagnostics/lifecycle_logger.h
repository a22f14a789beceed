#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Drop it on an object to see in the log when it wakes, and who switches it off or destroys it.
class LifecycleLogger : public Behaviour {
public:
    std::string label = "Object";  ///< Becomes the object's name once it has woken.

    static void Describe(Schema<LifecycleLogger>& schema);

private:
    void Awake() override;
    void OnEnable() override { Report("OnEnable"); }
    void Start() override { Report("Start"); }
    void OnDisable() override { ReportWithStack("OnDisable"); }
    void OnDestroy() override;
    void Report(std::string_view message) const;
    void ReportWithStack(std::string_view message) const;
};

}  // namespace cw
