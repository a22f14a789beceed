#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Keeps the small and moving parts of a place switched off while the camera is far away, so that they cost nothing.
class DetailRange : public Behaviour {
public:
    Ref<GameObject> detail;  ///< Not this object itself, or it could never come back.
    float range = 20;        ///< Metres from this object.

    static void Describe(Schema<DetailRange>& schema);

private:
    void Start() override;
    void Check();
};

}  // namespace cw
