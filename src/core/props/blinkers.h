#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Material;

/// Makes a shared material glow for a second, rest for a second, and so on.
class KeywordBlinker : public Behaviour {
public:
    Ref<Material> material;
    float timer = 0;
    bool keywordOff = false;

    static void Describe(Schema<KeywordBlinker>& schema);

private:
    void Update() override;
};

/// Shows two objects in turn, until its own object is first deactivated.
class AlternatingBlinker : public Behaviour {
public:
    Ref<GameObject> objectA;
    Ref<GameObject> objectB;
    float interval = 0;  ///< Seconds for which each is shown.

    static void Describe(Schema<AlternatingBlinker>& schema);

protected:
    void Start() override { StartRoutine(BlinkRoutine()); }
    Routine BlinkRoutine();
};

/// Shows an object for a moment.
class BriefFlash : public Behaviour {
public:
    Ref<GameObject> flashObject;

    static void Describe(Schema<BriefFlash>& schema);

    void StartFlash() { StartRoutine(FlashRoutine()); }

private:
    Routine FlashRoutine();
};

}  // namespace cw
