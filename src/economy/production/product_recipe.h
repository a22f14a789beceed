#pragma once

#include "platform/scene/ref.h"

namespace cw {

class ProductDefinition;
template <class T>
class Schema;

struct ProductStack {
    Ref<ProductDefinition> product;
    int count = 1;

    static void Describe(Schema<ProductStack>& schema);
};

struct ProductRecipe {
    std::vector<ProductStack> ingredients;  ///< With none, the results come from nothing.
    std::vector<ProductStack> results;
    float duration = 0.5f;  ///< Seconds.

    static void Describe(Schema<ProductRecipe>& schema);

    /// Whether it has a use for the whole stack.
    bool Covers(const ProductStack& stack) const;
    /// Whether these stacks could still grow into its ingredients.
    bool CoversAll(const std::vector<ProductStack>& held) const;
    bool CanBeMadeFrom(const std::vector<ProductStack>& held) const;
};

}  // namespace cw
