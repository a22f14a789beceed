/*
 * Compares stacks of products, so that a recipe machine knows what it may take and when it may
 * start. One helper asks whether a list holds enough of each wanted product, and a recipe asks it
 * in both directions. With its ingredients as the list, they are the upper limit for what is held;
 * with the held stacks as the list, they are the least that must be there.
 */
#include "economy/production/product_recipe.h"

#include "economy/products/product_catalog.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// Only the first stack of the product counts.
bool Includes(const std::vector<ProductStack>& stacks, const ProductStack& wanted)
{
    const auto stack = std::ranges::find(stacks, wanted.product, &ProductStack::product);
    // Counts are not added up: stacks of 2 and 3 of one product do not include 4 of it.
    return stack != stacks.end() && stack->count >= wanted.count;
}

bool IncludesAll(const std::vector<ProductStack>& stacks, const std::vector<ProductStack>& wanted)
{
    return std::ranges::all_of(wanted, [&](const ProductStack& each) { return Includes(stacks, each); });
}

}  // namespace

void ProductStack::Describe(Schema<ProductStack>& schema)
{
    schema.Field("product", &ProductStack::product);
    schema.Field("count", &ProductStack::count);
    schema.Check([](const ProductStack& stack) -> std::string {
        if (!stack.product)
            return "a stack needs a product";
        return stack.count < 0 ? "count cannot be negative" : "";
    });
}

void ProductRecipe::Describe(Schema<ProductRecipe>& schema)
{
    schema.Field("ingredients", &ProductRecipe::ingredients);
    schema.Field("results", &ProductRecipe::results);
    schema.Field("duration", &ProductRecipe::duration);
}

bool ProductRecipe::Covers(const ProductStack& stack) const
{
    return Includes(ingredients, stack);
}

bool ProductRecipe::CoversAll(const std::vector<ProductStack>& held) const
{
    // For a recipe of 2 units, holding 1 passes here but not in CanBeMadeFrom; holding 3 does the
    // reverse.
    return IncludesAll(ingredients, held);
}

bool ProductRecipe::CanBeMadeFrom(const std::vector<ProductStack>& held) const
{
    return IncludesAll(held, ingredients);
}

}  // namespace cw
