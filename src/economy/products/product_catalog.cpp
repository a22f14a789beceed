/*
 * Describes the products and finds them by id in one shared catalog. Find goes through Instance,
 * which loads the asset when none is held yet, so callers need no setup but must be ready for
 * null.
 */
#include "economy/products/product_catalog.h"

#include "platform/assets/resources.h"
#include "platform/scene/run_static.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

constexpr const char* CatalogName = "products";

RunStatic<Ref<ProductCatalog>> loadedCatalog;

}  // namespace

void ProductDefinition::Describe(Schema<ProductDefinition>& schema)
{
    schema.Field("id", &ProductDefinition::id);
    schema.Field("value", &ProductDefinition::value);
    schema.Field("prefab", &ProductDefinition::prefab);
    schema.Check([](const ProductDefinition& product) -> std::string {
        // Negative ids are barred because NoProduct is -1; 0 is a valid id.
        if (product.id < 0 || product.value < 0)
            return "a product's id and value cannot be negative";
        return product.prefab ? "" : "a product needs a prefab";
    });
}

void ProductCatalog::Describe(Schema<ProductCatalog>& schema)
{
    schema.Field("products", &ProductCatalog::products);
    schema.Check([](const ProductCatalog& catalog) -> std::string {
        return std::ranges::all_of(catalog.products, &Ref<ProductDefinition>::Get) ? "" : "products has an empty entry";
    });
}

Ref<ProductCatalog> ProductCatalog::Instance()
{
    // A load that found nothing is not remembered, so the next call tries again.
    if (!*loadedCatalog)
        *loadedCatalog = Resources::Load<ProductCatalog>(CatalogName);
    return *loadedCatalog;
}

Ref<ProductDefinition> ProductCatalog::Find(int id)
{
    if (const Ref<ProductCatalog> catalog = Instance())
        for (const Ref<ProductDefinition>& product : catalog->products)
            if (product && product->id == id)
                return product;
    return nullptr;
}

}  // namespace cw
