#pragma once

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/rendering/property_id.h"
#include "platform/scene/ref.h"

#include <variant>
#include <vector>

namespace cw {

class Texture;

/// Values for a shader's properties. On a renderer, they hold over those of its materials without copying any.
class PropertyBlock {
public:
    using Value = std::variant<float, int, Color, Vector3Int, Matrix4x4, Ref<Texture>>;
    struct Entry {
        PropertyId id;
        Value value;
    };

    void Set(PropertyId id, Value value);
    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, value); }
    void Clear() { entries.clear(); }

    /// Null when the block holds no such value.
    template <class T>
    const T* Find(PropertyId id) const
    {
        for (const Entry& entry : entries)
            if (entry.id == id)
                return std::get_if<T>(&entry.value);
        return nullptr;
    }
    template <class T>
    T Get(PropertyId id, T fallback = {}) const
    {
        const T* value = Find<T>(id);
        return value ? *value : fallback;
    }
    bool IsEmpty() const { return entries.empty(); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace cw
