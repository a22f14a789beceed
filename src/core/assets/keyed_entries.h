#pragma once

#include "platform/scene/ref.h"

#include <algorithm>
#include <map>
#include <optional>

namespace cw {

/// The lookups of a registry asset, over its list of entries that each pair a text key with a reference.
template <class Entry, class Target, std::string Entry::*KeyField, Ref<Target> Entry::*TargetField>
class KeyedEntries {
public:
    std::vector<Entry> entries;

    /// Empty entries included.
    int Count() const { return static_cast<int>(entries.size()); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

protected:
    /// Of entries with one key, the last. Entries changed after the first lookup are not seen.
    Ref<Target> Find(std::string_view key) const
    {
        if (key.empty())
            return nullptr;
        if (!lookup) {
            lookup.emplace();
            for (const Entry& entry : entries) {
                if (entry.*TargetField)
                    (*lookup)[entry.*KeyField] = entry.*TargetField;
            }
        }
        const auto found = lookup->find(key);
        return found != lookup->end() ? found->second : nullptr;
    }

    /// The key of the first entry that holds it.
    std::optional<std::string> KeyOf(Ref<Target> target) const
    {
        const auto found = std::ranges::find(entries, target, TargetField);
        return target && found != entries.end() ? std::optional((*found).*KeyField) : std::nullopt;
    }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const Entry& entry : entries) {
            if (!(entry.*KeyField).empty())
                keys.push_back(entry.*KeyField);
        }
        return keys;
    }

private:
    mutable std::optional<std::map<std::string, Ref<Target>, std::less<>>> lookup;
};

}  // namespace cw
