#pragma once

#include <memory>

namespace cw {

/// Where the graphics device keeps its own form of an asset, so that both go away together.
class DeviceCache {
public:
    /// Made on first use. One cache only ever holds one T.
    template <class T>
    T& Get() const
    {
        if (!data)
            data = std::make_shared<T>();
        return *static_cast<T*>(data.get());
    }

private:
    mutable std::shared_ptr<void> data;
};

}  // namespace cw
