#pragma once

#include "platform/scene/game_object.h"

namespace cw {

/// One kind of product.
class ProductDefinition : public Asset {
public:
    int id = 0;
    int value = 0;           ///< Coins for selling one.
    Ref<GameObject> prefab;  ///< Shows it on a belt or in a container. Copies come from the PrefabPool.

    static void Describe(Schema<ProductDefinition>& schema);
};

/// Every product of the game.
class ProductCatalog : public Asset {
public:
    std::vector<Ref<ProductDefinition>> products;

    static void Describe(Schema<ProductCatalog>& schema);

    /// Loaded on first use; null when the content has none.
    static Ref<ProductCatalog> Instance();
    /// The first product listed with that id; null when there is none.
    static Ref<ProductDefinition> Find(int id);
};

}  // namespace cw
