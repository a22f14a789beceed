#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Destroys its object a while after it starts: for effects that play once.
class Lifetime : public Behaviour {
public:
    float seconds = 1;

    static void Describe(Schema<Lifetime>& schema);

private:
    void Start() override { Destroy(gameObject, seconds); }
};

}  // namespace cw
