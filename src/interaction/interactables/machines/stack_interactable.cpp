/*
 * Connects the player's hands to a pile that takes items and offers a product. Carrying hands put
 * an item on with the interact key, free hands take the product with that key, and a second key
 * takes an item back off. Count, capacity and product state are read from the producer, while the
 * inherited deposit and withdrawal steps call the small hooks at the end. A waiting product comes
 * before everything else in the prompt.
 */
#include "interaction/interactables/machines/stack_interactable.h"

#include "core/input/key_bindings.h"
#include "interaction/controller/hands.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"
#include "world/machines/item_stack_producer.h"

namespace cw {

void StackInteractable::Describe(Schema<StackInteractable>& schema)
{
    using Self = StackInteractable;
    schema.Field("producer", &Self::producer);
    schema.Field("putText", &Self::putText);
    schema.Field("takeText", &Self::takeText);
    schema.Field("takeProductText", &Self::takeProductText);
    schema.Field("stackText", &Self::stackText);
    schema.Field("fullText", &Self::fullText);
    schema.Field("handsFullText", &Self::handsFullText);
    schema.Field("allowTake", &Self::allowTake);
    schema.Field("takeActionName", &Self::takeActionName);
    schema.Field("onItemPlaced", &Self::onItemPlaced);
    schema.Field("onItemTaken", &Self::onItemTaken);
    schema.Field("onProductTaken", &Self::onProductTaken);
    schema.Field("onFilled", &Self::onFilled);
    schema.Action("TryPutItem", &Self::TryPutItem);
    schema.Action("TryTakeItem", &Self::TryTakeItem);
    schema.Action("TryTakeProduct", &Self::TryTakeProduct);
    schema.Action("ResetProduct", &Self::ResetProduct);
}

int StackInteractable::Count() const
{
    return producer ? producer->count : 0;
}

int StackInteractable::Capacity() const
{
    return producer ? producer->Capacity() : 0;
}

bool StackInteractable::HasProduct() const
{
    return producer && producer->productActive;
}

bool StackInteractable::IsComplete() const
{
    // Reads the flag that the producer stored, so it can lag behind IsFull, for instance just
    // after an item was put on.
    return producer && producer->isFull;
}

bool StackInteractable::TryTakeProduct()
{
    // HasProduct also covers a missing producer. The hands are tested before TakeProduct, since a
    // product taken without room for it would be lost.
    if (!HasProduct() || !Hands::CanTake())
        return false;
    producer->TakeProduct();
    TakeIntoHands();
    onProductTaken.Invoke();
    return true;
}

void StackInteractable::ResetProduct()
{
    // The same producer call as in TryTakeProduct, but the hands are not filled and no event is
    // raised, so the product goes to nobody.
    if (producer)
        producer->TakeProduct();
}

void StackInteractable::Awake()
{
    Interactable::Awake();
    FindMachine(producer);
}

std::string StackInteractable::HolderPrompt() const
{
    // A product hides the pile's own texts and its count. Carrying hands are told they are full,
    // and others get the interact key.
    if (HasProduct())
        return IsCarrying() ? handsFullText : KeyLabel::AppendAction(takeProductText, actionName);
    // A full pile shows fullText without a key label, as there is no room to put an item.
    if (IsCarrying())
        return WithCount(IsFull() ? fullText : KeyLabel::AppendAction(putText, actionName));
    // A reference is enough, since both choices are members that outlive the call.
    const std::string& status = IsFull() ? fullText : stackText;
    if (IsEmpty() || !allowTake)
        return WithCount(status);
    // Two parts are joined: with the take action on R, the first is "Take one off (R)" and the
    // second is the status. The round brackets mark it as a second key beside the interact key.
    return WithCount(Join(KeyLabel::Hint(takeText, KeyBindings::Instance()->GetKeyCode(takeActionName)), status));
}

bool StackInteractable::WantsWithdrawal() const
{
    return allowTake && KeyBindings::Instance()->GetKeyDown(takeActionName);
}

void StackInteractable::AddOne()
{
    // Needs a producer, as does RemoveOne; HasHolder tells whether there is one.
    producer->ShowNext();
}

void StackInteractable::RemoveOne()
{
    producer->HideLast();
}

void StackInteractable::AfterDeposit()
{
    onItemPlaced.Invoke();
    // Checked after the onItemPlaced listeners, so an item they remove can keep onFilled from
    // being raised.
    if (IsFull())
        onFilled.Invoke();
}

}  // namespace cw
