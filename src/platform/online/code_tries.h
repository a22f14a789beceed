#pragma once

#include <algorithm>
#include <chrono>

namespace cw {

/// How many join codes a host weighs, from all machines together: a bucket of tries that fills again at a steady pace.
/// The pace is fast enough that a crowd can never keep a code waiting for long (a host holds at most PeerLink::Places
/// callers, so no code waits behind more than that many), and the code is long enough that guessing at that pace stays
/// hopeless, however many machines take part. It keeps no clock of its own.
class CodeTries {
public:
    using Clock = std::chrono::steady_clock;

    /// The codes weighed at once, and how long the host waits for each further one: 500 a second.
    static constexpr int Burst = 50;
    static constexpr std::chrono::milliseconds Refill{2};
    /// Codes that a host can weigh in an hour, however many machines try: 1,800,050 against the 2^50 codes.
    static constexpr int MostPerHour = Burst + static_cast<int>(std::chrono::hours(1) / Refill);

    /// Whether a code can be weighed now. One that cannot waits until it can.
    bool MayWeigh(Clock::time_point now) const;
    /// Spends one try.
    void Spend(Clock::time_point now) { fullAt = std::max(fullAt, now) + Refill; }

private:
    /// The moment when the bucket is full again: each try spent puts it off by one refill.
    Clock::time_point fullAt;
};

}  // namespace cw
