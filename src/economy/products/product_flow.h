#pragma once

namespace cw {

class Behaviour;
class Object;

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
    /// The object that calls ProductFlow::Changed whenever what it would take, or what a refusal would change in it,
    /// may have changed. A belt whose leading product it refused may then stop offering until it is told. Null for a
    /// receiver that does not say so, or whose refusals change it each time.
    virtual const Object* ChangeTeller() const { return nullptr; }

protected:
    virtual ~IProductReceiver() = default;
};

/// Lets a belt at a standstill sleep until the machine at its end has changed.
namespace ProductFlow {

/// Wakes `waiter` at the next Changed of `teller`.
void AwaitChange(const Object& teller, Behaviour& waiter);
/// Wakes all that wait for this object.
void Changed(const Object& teller);

}  // namespace ProductFlow
}  // namespace cw
