#pragma once

namespace cw {

// Products move from machine to machine as plain ids, which the ProductCatalog explains.

/// What an empty source gives.
inline constexpr int NoProduct = -1;
/// The one product that plots and feeders take.
inline constexpr int FeedProduct = 0;

/// Offers products, one at a time.
class IProductSource {
public:
    virtual bool HasProduct() const = 0;
    /// Removes one product and returns its id, or NoProduct.
    virtual int TakeProduct() = 0;

protected:
    virtual ~IProductSource() = default;
};

class IProductReceiver {
public:
    /// After a refusal the caller keeps the product and offers it again later, as often as every frame.
    virtual bool TryInsertProduct(int id) = 0;

protected:
    virtual ~IProductReceiver() = default;
};

}  // namespace cw
