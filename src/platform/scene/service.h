#pragma once

#include <stdexcept>

namespace cw {

/// Base of an engine service that exists once per application (see Application::Install), or of the interface that
/// its back ends share. It lets the folder's free functions and components reach the running instance.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Throws when the service is not installed.
    static T& Get()
    {
        if (!current)
            throw std::logic_error("An engine service was used outside the life of its application");
        return static_cast<T&>(*current);
    }
    /// Null when the service is not installed.
    static T* Find() { return static_cast<T*>(current); }

protected:
    Service()
    {
        if (current)
            throw std::logic_error("An engine service was installed twice");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace cw
