/*
 * Takes products in as stacks, crafts them by the first ready recipe and queues the results as
 * single ids. TryInsertProduct lets in only what some recipe can still use, Update runs the craft,
 * and TakeProduct empties the output. The ingredients are removed when a craft ends, not when it
 * starts. Whatever changes the inputs must also call NoteInputs, which keeps the saved ids in
 * step, and NoteChange, which wakes both this machine and the belts that wait for it.
 */
#include "economy/production/recipe_machine.h"

#include "core/save/save_attributes.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/products/product_catalog.h"
#include "economy/products/product_nodes.h"
#include "platform/scene/schema.h"

namespace cw {

void RecipeMachine::Describe(Schema<RecipeMachine>& schema)
{
    schema.Field("recipes", &RecipeMachine::recipes);
    schema.Field("onCraftStarted", &RecipeMachine::onCraftStarted);
    schema.Field("onCraftFinished", &RecipeMachine::onCraftFinished);
    schema.Field("onMismatch", &RecipeMachine::onMismatch);
    schema.Field("onMismatchCleared", &RecipeMachine::onMismatchCleared);
    schema.Field("maxPerProduct", &RecipeMachine::maxPerProduct);
    schema.Field("outputCapacity", &RecipeMachine::outputCapacity);
    schema.Field("outputs", &RecipeMachine::outputs, SaveFieldAttribute{});
    schema.Field("timer", &RecipeMachine::timer, SaveFieldAttribute{});
    schema.Field("currentRecipe", &RecipeMachine::currentRecipe, SaveFieldAttribute{});
    // Stands after currentRecipe, because RestoreInputs checks that index and needs the restored
    // one.
    schema.Field("inputIds", &RecipeMachine::inputIds, SaveFieldAttribute{}, SaveCallbackAttribute{"RestoreInputs"});
    schema.Action("Recheck", &RecipeMachine::Recheck);
    schema.Action("RestoreInputs", &RecipeMachine::RestoreInputs);
}

bool RecipeMachine::TryInsertProduct(int id)
{
    const auto held = std::ranges::find(inputs, id, [](const ProductStack& stack) { return stack.product->id; });
    const bool isHeld = held != inputs.end();
    // A full stack is no mismatch: the product is of use, there is just no room for it now.
    if (isHeld && held->count >= maxPerProduct)
        return false;
    // Built as a copy, so that a refusal leaves the inputs untouched.
    const auto grown = isHeld ? ProductStack{held->product, held->count + 1} : ProductStack{ProductCatalog::Find(id)};
    if (!grown.product)
        return false;

    const bool fits = WouldFit(grown);
    if (fits && isHeld)
        *held = grown;
    else if (fits)
        inputs.push_back(grown);
    if (fits)
        NoteInputs();
    SetMismatch(!fits);
    // SetMismatch reports only when the flag flips, so a product taken without a flip has to be
    // reported here.
    if (fits)
        NoteChange();
    return fits;
}

int RecipeMachine::TakeProduct()
{
    const int taken = TakeOldestProduct(outputs);
    // The room this makes may let an Update that slept over a full output go on.
    if (taken != NoProduct)
        NoteChange();
    return taken;
}

bool RecipeMachine::InputsFit() const
{
    // Without the first test, an empty machine that has no recipes would count as a misfit.
    return inputs.empty() ||
           std::ranges::any_of(recipes, [&](const ProductRecipe& recipe) { return recipe.CoversAll(inputs); });
}

void RecipeMachine::Recheck()
{
    if (InputsFit())
        SetMismatch(false);
}

void RecipeMachine::Awake()
{
    // Ports that are inactive now are included, as they may be linked later.
    for (const Ref<ConveyorInputPort>& port : GetComponentsInChildren<ConveyorInputPort>(Include::Inactive))
        port->linkChanged.AddListener(this, &RecipeMachine::Recheck);
}

void RecipeMachine::Update()
{
    // Either lasts until a product comes or goes, which wakes it.
    if (std::ssize(outputs) >= outputCapacity) {
        // The limit is tested before a craft, not after it: with a capacity of 5 and 4 waiting, a
        // recipe for 3 results still runs and leaves 7.
        Sleep();
        return;
    }
    if (currentRecipe == NoRecipe) {
        const std::optional<std::size_t> ready = FindReadyRecipe();
        if (!ready) {
            Sleep();
            return;
        }
        currentRecipe = static_cast<int>(*ready);
        timer = recipes[*ready].duration;
        onCraftStarted.Invoke();
    }
    // The frame that starts a craft already counts towards it, and what runs over is dropped: 0.5
    // seconds at 0.2 a frame take three frames, and a duration of 0 ends at once.
    timer -= Time::DeltaTime();
    if (timer > 0)
        return;

    // Clearing the index here lets the next Update choose afresh among the recipes.
    const ProductRecipe& recipe = recipes.at(static_cast<std::size_t>(std::exchange(currentRecipe, NoRecipe)));
    Consume(recipe.ingredients);
    Produce(recipe.results);
    NoteChange();
    onCraftFinished.Invoke();
}

bool RecipeMachine::WouldFit(const ProductStack& grown) const
{
    // Both tests must hold for the same recipe. The inputs still have the old, smaller count, so
    // together they judge the stock as it would be: for 2 of one product and 1 of another, a
    // second unit of the first passes and a third does not.
    return std::ranges::any_of(
        recipes, [&](const ProductRecipe& recipe) { return recipe.Covers(grown) && recipe.CoversAll(inputs); });
}

void RecipeMachine::SetMismatch(bool value)
{
    if (std::exchange(mismatch, value) == value)
        return;
    // A flip counts as a change even when no product moved, since it decides whether the next
    // refusal raises onMismatch again.
    NoteChange();
    (value ? onMismatch : onMismatchCleared).Invoke();
}

void RecipeMachine::NoteChange()
{
    Wake();
    ProductFlow::Changed(*this);
}

std::optional<std::size_t> RecipeMachine::FindReadyRecipe() const
{
    // The order of the list is the priority. A recipe without ingredients is always ready, so
    // those after it never get a turn.
    for (std::size_t index = 0; index < recipes.size(); ++index)
        if (recipes[index].CanBeMadeFrom(inputs))
            return index;
    return std::nullopt;
}

void RecipeMachine::Consume(const std::vector<ProductStack>& ingredients)
{
    for (const ProductStack& ingredient : ingredients) {
        const auto held = std::ranges::find(inputs, ingredient.product, &ProductStack::product);
        if (held == inputs.end())
            continue;
        held->count -= ingredient.count;
        // An empty stack must go: CoversAll would still look for its product, and so rule out each
        // recipe that does not use it.
        if (held->count <= 0)
            inputs.erase(held);
    }
    NoteInputs();
}

void RecipeMachine::Produce(const std::vector<ProductStack>& results)
{
    for (const ProductStack& result : results)
        for (int unit = 0; unit < result.count; ++unit)
            outputs.push_back(result.product->id);
}

void RecipeMachine::NoteInputs()
{
    inputIds.clear();
    // Two units of id 4 and one of id 7 become 4, 4, 7. The lower bound of 0 keeps a negative
    // count from turning into a huge size.
    for (const ProductStack& stack : inputs)
        inputIds.insert(inputIds.end(), static_cast<std::size_t>(std::max(stack.count, 0)), stack.product->id);
}

void RecipeMachine::RestoreInputs()
{
    inputs.clear();
    for (const int id : inputIds) {
        const auto held = std::ranges::find(inputs, id, [](const ProductStack& stack) { return stack.product->id; });
        if (held != inputs.end())
            ++held->count;
        else if (const Ref<ProductDefinition> product = ProductCatalog::Find(id))
            inputs.push_back({product, 1});
    }
    NoteInputs();
    // A saved index may not match the present recipes, and Update would throw on one out of range.
    if (currentRecipe < NoRecipe || currentRecipe >= std::ssize(recipes))
        currentRecipe = NoRecipe;
    NoteChange();
}

}  // namespace cw
