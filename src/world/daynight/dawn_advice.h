#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// When the night has eaten the last machine of the yard, says at dawn what to do next. It takes the hint's place,
/// where a player looks for that, until a machine stands again; then the hint comes back as it was.
class DawnAdvice : public Behaviour {
public:
    Ref<GameObject> panel;  ///< The hint's.
    Ref<Text> label;        ///< The hint's text.
    std::string advice;
    Event<> onAdvised;

    static void Describe(Schema<DawnAdvice>& schema);

    bool IsAdvising() const { return advising; }

private:
    /// After the hints have had their say in Update.
    void LateUpdate() override;
    static int StandingMachines();
    void Begin();
    void Keep();
    void End();

    bool wasNight = false;
    int machinesAtNightfall = 0;
    bool advising = false;
};

}  // namespace cw
