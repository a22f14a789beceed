/*
 * Sends one message to behaviours by execution order, then by id, so that older objects come first
 * among equals. Newcomers are merged into the sorted entries when the next Send begins, while
 * latecomers are fitted into the round under way. A bit in the behaviour's listedFor keeps it from
 * being listed twice.
 */
#include "platform/scene/runtime/message_list.h"

#include <algorithm>

namespace cw {

void MessageList::Add(Behaviour& behaviour)
{
    const auto bit = static_cast<std::uint8_t>(message);
    if ((behaviour.listedFor & bit) != 0 || !behaviour.Type().Overrides(message))
        return;
    behaviour.listedFor |= bit;
    newcomers.push_back({behaviour.Type().executionOrder, behaviour, &behaviour});
}

void MessageList::Readmit(Behaviour& behaviour)
{
    const auto bit = static_cast<std::uint8_t>(message);
    if ((behaviour.listedFor & bit) != 0 || !behaviour.Type().Overrides(message))
        return;
    behaviour.listedFor |= bit;
    const Entry entry{behaviour.Type().executionOrder, behaviour, &behaviour};
    // Outside a round, or once its place has been passed, it waits for the next one. With reached
    // at (0, 40), id 30 of order 0 waits, while id 50 still gets its turn.
    if (!reached || Rank(entry) <= *reached) {
        newcomers.push_back(entry);
        return;
    }
    const auto place = std::ranges::upper_bound(latecomers, Rank(entry), {}, Rank);
    latecomers.insert(place, entry);
}

void MessageList::Send()
{
    AdmitNewcomers();
    // Add and Readmit touch only the other two lists, so callbacks that use them leave this
    // iterator valid.
    auto kept = entries.begin();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Prefetch(index);
        const Entry entry = entries[index];
        SendLatecomers(&entry);
        reached = Rank(entry);
        if (SendTo(entry))
            *kept++ = entry;
    }
    entries.erase(kept, entries.end());
    SendLatecomers(nullptr);
    reached.reset();
}

void MessageList::SendLatecomers(const Entry* next)
{
    while (!latecomers.empty() && (!next || Rank(latecomers.front()) < Rank(*next))) {
        // Copied and taken out before sending, because the callback may insert into latecomers.
        const Entry entry = latecomers.front();
        latecomers.erase(latecomers.begin());
        reached = Rank(entry);
        // It keeps its place from the next round on.
        if (SendTo(entry))
            newcomers.push_back(entry);
    }
}

void MessageList::AdmitNewcomers()
{
    if (newcomers.empty())
        return;
    std::ranges::sort(newcomers, {}, Rank);
    const auto firstNewcomer = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
    std::ranges::inplace_merge(entries, firstNewcomer, {}, Rank);
    newcomers.clear();
}

void MessageList::Prefetch(std::size_t index) const
{
    // In a big scene each behaviour is a trip to memory, and so is the check that it lives.
    PrefetchAhead(
        index, entries.size(), [&](std::size_t at) { return entries[at].behaviour.Id(); },
        [&](std::size_t at) { return entries[at].address; });
}

bool MessageList::SendTo(const Entry& entry)
{
    Behaviour* behaviour = entry.behaviour.Get();
    if (!behaviour)
        return false;
    const bool isStart = message == Message::Start;
    if (!behaviour->running || (isStart && behaviour->started) || (!isStart && behaviour->asleep)) {
        // With the bit cleared, a later Add or Readmit can list it again.
        behaviour->listedFor &= ~static_cast<std::uint8_t>(message);
        return false;
    }
    // It was listed, switched off before it could start, and has been switched on again during this very pass.
    if (!isStart && !behaviour->started && behaviour->Type().Overrides(Message::Start))
        return true;
    // This also covers a behaviour that does not override Start and so has nothing to wait for.
    behaviour->started = true;
    Guarded(behaviour, name, [&] { (behaviour->*method)(); });
    // A Start entry leaves the list here with its bit still set, so Add will not list it for Start
    // again.
    return !isStart;
}

}  // namespace cw
