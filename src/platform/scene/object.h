#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cw {

class TypeInfo;

/// Identifies an object within one process. Never reused, and later objects have greater ids. 0 is no object.
using ObjectId = std::uint64_t;

/// Anything a Ref can point at: game objects, components and assets. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return instanceId; }
    /// False once destroyed. The memory of a destroyed scene object stays valid to the end of the frame.
    bool IsAlive() const { return IsAlive(instanceId); }
    static bool IsAlive(ObjectId id) { return id != 0 && slots[id & SlotMask] == id; }
    static std::size_t LiveCount();
    /// Starts fetching what IsAlive will read, for a loop over many objects. It changes nothing.
    static void PrefetchLiveness(ObjectId id);

    /// A component goes by the name of its game object.
    virtual const std::string& Name() const = 0;
    /// Says which object this is, for the log: "Gate/Sign (Lantern)".
    virtual std::string DebugName() const { return Name(); }
    /// Throws for a class that was never registered.
    const TypeInfo& Type() const;

protected:
    Object();
    /// Turns every Ref to this object null.
    void Retire();

private:
    friend class World;

    /// The low bits of an id pick a slot, which holds that id for as long as the object lives.
    static constexpr int SlotBits = 24;
    static constexpr ObjectId SlotMask = (ObjectId{1} << SlotBits) - 1;
    static inline ObjectId* slots = nullptr;

    ObjectId instanceId;
    mutable const TypeInfo* typeInfo = nullptr;
};

/// For a loop over many objects that lie all over memory, at each `index` of `count`: starts fetching whether the
/// object some places on lives, and the object a few places on itself, so that the trips overlap instead of queueing
/// one behind the other. `idAt` and `addressAt` tell them by index; the address may be of an object that is gone, since
/// a fetch reads nothing for the program. It changes nothing.
template <class IdAt, class AddressAt>
void PrefetchAhead(std::size_t index, std::size_t count, IdAt idAt, AddressAt addressAt)
{
    constexpr std::size_t objectsAhead = 8, livenessAhead = 16;
#if defined(__GNUC__)
    if (index + livenessAhead < count)
        Object::PrefetchLiveness(idAt(index + livenessAhead));
    if (index + objectsAhead < count) {
        const char* address = reinterpret_cast<const char*>(addressAt(index + objectsAhead));
        __builtin_prefetch(address);
        __builtin_prefetch(address + 64);
    }
#else
    (void)index, (void)count, (void)idAt, (void)addressAt;
#endif
}

/// Shared data outside the scene: a mesh, a material, an item's definition.
///
/// The asset library owns those that come from content. One made at run time is owned by its maker, through a
/// std::unique_ptr; Refs to it turn null when that lets go.
class Asset : public Object {
public:
    const std::string& Name() const override { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

private:
    std::string assetName;
};

}  // namespace cw
