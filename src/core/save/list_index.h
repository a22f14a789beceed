#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace cw {

/// Which of several entries with one key an index finds.
enum class Repeats { LastWins, FirstWins };

/// Finds the entries of a list by a key. It is built on first use; of entries with one key it finds the last, or the
/// first if so told. It holds positions, so it must be rebuilt after the list has been changed other than through it.
template <class Entry, auto KeyField, Repeats Winner = Repeats::LastWins>
class ListIndex {
public:
    using List = std::vector<Entry>;
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyField), Entry>>;

    void Rebuild(const List& list)
    {
        positions.emplace().reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if constexpr (Winner == Repeats::FirstWins)
                positions->try_emplace(list[i].*KeyField, i);
            else
                (*positions)[list[i].*KeyField] = i;
        }
        repeats = positions->size() != list.size();
    }

    void Ensure(const List& list)
    {
        if (!positions)
            Rebuild(list);
    }

    Entry* Find(List& list, const Key& key)
    {
        Ensure(list);
        const auto found = positions->find(key);
        return found != positions->end() ? &list.at(found->second) : nullptr;
    }

    Entry& FindOrAppend(List& list, const Key& key)
    {
        if (Entry* entry = Find(list, key))
            return *entry;
        positions->emplace(key, list.size());
        Entry& entry = list.emplace_back();
        entry.*KeyField = key;
        return entry;
    }

    /// The same, looking first at `hint`, and leaving there where the entry is: a caller that keeps it finds its entry
    /// again without a lookup, as long as no key is in the list twice.
    Entry& FindOrAppend(List& list, const Key& key, std::size_t& hint)
    {
        Ensure(list);
        if (!repeats && hint < list.size() && list[hint].*KeyField == key)
            return list[hint];
        Entry& entry = FindOrAppend(list, key);
        hint = static_cast<std::size_t>(&entry - list.data());
        return entry;
    }

    /// Asks about each key once, in list order.
    void RemoveIf(List& list, const std::function<bool(const Key&)>& shouldRemove)
    {
        if (std::erase_if(list, [&](const Entry& entry) { return shouldRemove(entry.*KeyField); }) > 0)
            positions.reset();
    }

private:
    std::optional<std::unordered_map<Key, std::size_t>> positions;
    bool repeats = false;  ///< Whether some key is in the list more than once.
};

}  // namespace cw
