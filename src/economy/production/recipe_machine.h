#pragma once

#include "economy/production/product_recipe.h"
#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

#include <optional>

namespace cw {

/// Turns products into others by timed recipes. It takes a product only if what it would then hold can still become
/// one of them, so it never clogs. Disabled, as by a power cut, it stops crafting but still takes and gives. What it
/// holds and how far the recipe has got are saved. While it can neither start nor go on crafting it sleeps, until it is
/// given or relieved of a product.
class RecipeMachine : public Behaviour, public IProductReceiver, public IProductSource {
public:
    std::vector<ProductRecipe> recipes;  ///< Of those that are ready, the first is made.
    Event<> onCraftStarted;
    Event<> onCraftFinished;
    Event<> onMismatch;  ///< At the first refusal of a product that no recipe can use.
    Event<> onMismatchCleared;
    int maxPerProduct = 1;   ///< Units of one ingredient that it holds at most.
    int outputCapacity = 5;  ///< Crafting pauses while this many results wait.

    static void Describe(Schema<RecipeMachine>& schema);

    bool TryInsertProduct(int id) override;
    bool HasProduct() const override { return !outputs.empty(); }
    int TakeProduct() override;
    const Object* ChangeTeller() const override { return this; }

    const std::vector<ProductStack>& Inputs() const { return inputs; }
    const std::vector<int>& Outputs() const { return outputs; }
    bool InputsFit() const;
    /// Withdraws the mismatch if what it holds fits. It runs when a belt comes to or leaves one of its input ports.
    void Recheck();

private:
    void Awake() override;
    void Update() override;
    /// Whether the inputs fit once they include this stack.
    bool WouldFit(const ProductStack& grown) const;
    void SetMismatch(bool value);
    /// What it holds, or would refuse, has changed.
    void NoteChange();
    std::optional<std::size_t> FindReadyRecipe() const;
    void Consume(const std::vector<ProductStack>& ingredients);
    void Produce(const std::vector<ProductStack>& results);
    /// Keeps the saved form of the inputs up to date.
    void NoteInputs();
    /// Rebuilds the inputs from their saved form.
    void RestoreInputs();

    float timer = 0;  ///< Seconds left of the current recipe.
    bool mismatch = false;
    int currentRecipe = NoRecipe;      ///< An index into `recipes`.
    std::vector<ProductStack> inputs;  ///< They stay here until the recipe is finished.
    std::vector<int> inputIds;         ///< The inputs as they are saved: one id for each unit.
    std::vector<int> outputs;          ///< Oldest first.

    static constexpr int NoRecipe = -1;
};

}  // namespace cw
