#include "platform/scene/runtime/message_list.h"

#include <algorithm>

namespace cw {

void MessageList::Add(Behaviour& behaviour)
{
    const auto bit = static_cast<std::uint8_t>(message);
    if ((behaviour.listedFor & bit) != 0 || !behaviour.Type().Overrides(message))
        return;
    behaviour.listedFor |= bit;
    newcomers.push_back({behaviour.Type().executionOrder, behaviour});
}

void MessageList::Send()
{
    AdmitNewcomers();
    auto kept = entries.begin();
    for (const Entry& entry : entries)
        if (SendTo(entry))
            *kept++ = entry;
    entries.erase(kept, entries.end());
}

void MessageList::AdmitNewcomers()
{
    if (newcomers.empty())
        return;
    const auto rank = [](const Entry& entry) { return std::pair(entry.order, entry.behaviour.Id()); };
    std::ranges::sort(newcomers, {}, rank);
    const auto firstNewcomer = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
    std::ranges::inplace_merge(entries, firstNewcomer, {}, rank);
    newcomers.clear();
}

bool MessageList::SendTo(const Entry& entry)
{
    Behaviour* behaviour = entry.behaviour.Get();
    if (!behaviour)
        return false;
    const bool isStart = message == Message::Start;
    if (!behaviour->running || (isStart && behaviour->started)) {
        behaviour->listedFor &= ~static_cast<std::uint8_t>(message);
        return false;
    }
    // It was listed, switched off before it could start, and has been switched on again during this very pass.
    if (!isStart && !behaviour->started && behaviour->Type().Overrides(Message::Start))
        return true;
    behaviour->started = true;
    Guarded(behaviour, name, [&] { (behaviour->*method)(); });
    return !isStart;
}

}  // namespace cw
