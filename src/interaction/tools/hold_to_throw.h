#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Image;

/// Holding the left mouse button fills a bar, then throws a prefab from the camera and empties the hands. It does not
/// ask what they hold: put it on the carry view.
class HoldToThrow : public Behaviour {
public:
    Ref<GameObject> throwPrefab;
    float throwForce = 50;  ///< Both are impulses.
    float throwTorque = 10;
    float holdTime = 2;        ///< Seconds.
    float fillDelay = 0.079f;  ///< Seconds before the bar shows, so that a click does not flash it.
    Ref<Image> holdFill;

    static void Describe(Schema<HoldToThrow>& schema);
    void Throw();
    void HideFill();

private:
    void Start() override { HideFill(); }
    void Update() override;
    void OnDisable() override { Release(); }
    void Release();

    float holdTimer = 0;
    bool thrown = false;
};

}  // namespace cw
