#pragma once

namespace cw {

/// A machine whose moving parts can follow its state without knowing its class.
class IStateSource {
public:
    static constexpr int Working = 2;

    virtual int StateNumber() const = 0;

protected:
    ~IStateSource() = default;
};

}  // namespace cw
