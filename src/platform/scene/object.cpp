/*
 * Gives each object an id whose low bits name a slot, and keeps the id in that slot until the
 * object retires, so that a liveness test is one array read and a comparison.
 */
#include "platform/scene/object.h"

#include "platform/scene/ref.h"
#include "platform/scene/type_info.h"

namespace cw {
namespace {

struct SlotTable {
    std::vector<ObjectId> ids;
    std::vector<ObjectId> vacant;
    ObjectId serial = 0;
};

SlotTable& Table()
{
    // Never freed, so that objects and Refs with static storage can outlive everything else.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Object::Object()
{
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        if (table.ids.size() > SlotMask)
            throw std::length_error("Too many objects");
        table.vacant.push_back(table.ids.size());
        table.ids.push_back(0);
        // Growing the vector may move it, so the pointer that IsAlive reads must be renewed.
        slots = table.ids.data();
    }
    const ObjectId slot = table.vacant.back();
    table.vacant.pop_back();
    // The serial tells successive users of a slot apart: serial 3 in slot 5 gives 3 * 16777216 + 5
    // = 50331653.
    instanceId = ++table.serial << SlotBits | slot;
    slots[slot] = instanceId;
}

Object::~Object()
{
    Retire();
}

void Object::Retire()
{
    // Without this check, retiring twice would list the slot as vacant twice and give it to two
    // objects.
    if (!IsAlive())
        return;
    slots[instanceId & SlotMask] = 0;
    Table().vacant.push_back(instanceId & SlotMask);
}

std::size_t Object::LiveCount()
{
    return Table().ids.size() - Table().vacant.size();
}

void Object::PrefetchLiveness(ObjectId id)
{
#if defined(__GNUC__)
    __builtin_prefetch(&slots[id & SlotMask]);
#else
    (void)id;
#endif
}

const TypeInfo& Object::Type() const
{
    if (!typeInfo)
        typeInfo = &TypeInfo::Get(typeid(*this));
    return *typeInfo;
}

void ThrowNullReference()
{
    throw std::runtime_error("a reference is missing or its target was destroyed");
}

}  // namespace cw
