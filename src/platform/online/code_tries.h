#pragma once

#include <chrono>
#include <cstdint>
#include <map>

namespace cw {

/// How many join codes a host weighs: a few from each machine, and few from all machines together, so that guessing
/// stays hopeless while a guest who has the code still gets in. Each limit is a bucket of tries that fills again at a
/// steady pace; a host that has heard nothing for a while takes its full bursts again. It keeps no clock of its own.
class CodeTries {
public:
    using Clock = std::chrono::steady_clock;

    /// One machine's burst, and how long it waits for each further try.
    static constexpr int PerMachine = 3;
    static constexpr std::chrono::seconds MachineRefill{20};
    /// All machines' burst, and how long they wait together for each further try.
    static constexpr int Overall = 10;
    static constexpr std::chrono::seconds OverallRefill{2};
    /// Wrong codes that a host can hear in an hour, however many machines try: 1,810 against the 2^30 codes.
    static constexpr int MostPerHour = Overall + static_cast<int>(std::chrono::hours(1) / OverallRefill);

    /// What a machine may still try now. A machine that has none is sent away unheard.
    int Left(std::uint32_t machine, Clock::time_point now) const;
    /// Whether a code can be weighed now. One that cannot waits until it can.
    bool MayWeigh(Clock::time_point now) const;
    /// Spends one try of that machine's and one of the overall.
    void CountWrong(std::uint32_t machine, Clock::time_point now);

private:
    /// A bucket as the moment when it is full again: each try spent puts that moment off by one refill.
    struct Bucket {
        Clock::time_point fullAt;

        int Left(int size, Clock::duration refill, Clock::time_point now) const;
        void Spend(Clock::duration refill, Clock::time_point now) { fullAt = std::max(fullAt, now) + refill; }
    };

    Bucket overall;
    std::map<std::uint32_t, Bucket> machines;  ///< Only those that are not full again, so a few dozen at most.
};

}  // namespace cw
