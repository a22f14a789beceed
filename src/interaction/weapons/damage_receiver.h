#pragma once

namespace cw {

/// Takes a gun's hits. It shares its object with the collider that is hit.
class IDamageReceiver {
public:
    virtual void ApplyDamage(float amount) = 0;

protected:
    ~IDamageReceiver() = default;
};

}  // namespace cw
