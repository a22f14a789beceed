#pragma once

#include "platform/scene/run_static.h"

#include <vector>

namespace cw {

/// Base of a component that lists itself while it is enabled. Joining and leaving take constant time.
template <class T>
class ActiveList {
public:
    /// In no particular order, but in the same one on every run.
    static const std::vector<T*>& AllActive() { return *members; }

protected:
    void Join()
    {
        index = members->size();
        members->push_back(static_cast<T*>(this));
    }
    void Leave()
    {
        std::vector<T*>& all = *members;
        if (index >= all.size() || all[index] != this)
            return;
        all[index] = all.back();
        static_cast<ActiveList*>(all[index])->index = index;
        all.pop_back();
    }

private:
    static inline RunStatic<std::vector<T*>> members;
    size_t index = 0;
};

}  // namespace cw
