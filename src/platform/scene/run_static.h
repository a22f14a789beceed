#pragma once

#include <functional>
#include <optional>

namespace cw {

class RunStaticBase {
public:
    RunStaticBase(const RunStaticBase&) = delete;
    RunStaticBase& operator=(const RunStaticBase&) = delete;

    /// Puts every RunStatic back to its initial value. An Application does so when it is made and when it ends.
    static void ResetAll();

protected:
    RunStaticBase() : next(first) { first = this; }
    ~RunStaticBase() = default;

private:
    virtual void Reset() = 0;

    static inline RunStaticBase* first = nullptr;
    RunStaticBase* next;
};

/// Static game state that lasts for one run of the game, so that a test can quit and start again in one process.
/// It must have static storage itself: `static inline RunStatic<int> restoreCounter{1};`, then `++*restoreCounter`.
///
/// A static Ref needs no wrapper: its target dies with the run.
template <class T>
class RunStatic final : public RunStaticBase {
public:
    RunStatic() : make([](std::optional<T>& fresh) { fresh.emplace(); }) { Reset(); }
    explicit RunStatic(const T& initial) : make([initial](std::optional<T>& fresh) { fresh.emplace(initial); })
    {
        Reset();
    }

    T& operator*() { return *value; }
    T* operator->() { return &*value; }

private:
    void Reset() override { make(value); }

    std::function<void(std::optional<T>&)> make;
    std::optional<T> value;
};

}  // namespace cw
