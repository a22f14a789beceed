#pragma once

#include "platform/scene/game_object.h"

/// Shipped content by name. Names are looked up in an index, so any text is safe to pass: none is opened as a path.
namespace cw::Resources {

Ref<Asset> LoadAsset(const std::type_info& type, std::string_view name);

/// The asset of that class, or a subclass, and name; null when there is none. Throws a DataError when it is faulty.
template <class T>
Ref<T> Load(std::string_view name)
{
    return LoadAsset(typeid(T), name).template As<T>();
}

/// The prefab in content/prefabs/<name>.yaml; null when there is none. Throws a DataError when it is faulty.
Ref<GameObject> LoadPrefab(std::string_view name);

}  // namespace cw::Resources
