#include "platform/online/code_tries.h"

#include <algorithm>

namespace cw {

int CodeTries::Bucket::Left(int size, Clock::duration refill, Clock::time_point now) const
{
    if (fullAt <= now)
        return size;
    const auto owed = (fullAt - now + refill - Clock::duration(1)) / refill;
    return std::max(0, size - static_cast<int>(owed));
}

int CodeTries::Left(std::uint32_t machine, Clock::time_point now) const
{
    const auto bucket = machines.find(machine);
    return bucket == machines.end() ? PerMachine : bucket->second.Left(PerMachine, MachineRefill, now);
}

bool CodeTries::MayWeigh(Clock::time_point now) const
{
    return overall.Left(Overall, OverallRefill, now) > 0;
}

void CodeTries::CountWrong(std::uint32_t machine, Clock::time_point now)
{
    overall.Spend(OverallRefill, now);
    std::erase_if(machines, [&](const auto& entry) { return entry.second.fullAt <= now; });
    machines.try_emplace(machine, Bucket{now}).first->second.Spend(MachineRefill, now);
}

}  // namespace cw
