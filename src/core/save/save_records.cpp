/*
 * Keeps saved field values as typed copies that become text only on demand, and looks up and
 * updates the records holding them. StoreMembers compares a live field with the copy from an
 * earlier capture through FindMember and Matches, and calls SetMember when that copy will not do.
 * Writing the JSON reaches Text through the codec, which prints the copy.
 */
#include "core/save/save_records.h"

#include "core/save/save_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/type_info.h"

#include <utility>

namespace cw {
namespace {

constexpr float LargestSaneValue = 1e6f;

}  // namespace

SavedText SavedText::Of(const ValueType& type, void* value)
{
    auto copy = std::make_shared<Value>(type);
    type.copy(value, copy->Data(), RefRemap{});
    SavedText saved;
    saved.value = std::move(copy);
    return saved;
}

// Types are compared by address, before the values are. Once Text has let go of the copy this
// answers false, even for an unchanged field, so StoreMembers then takes a new one.
bool SavedText::Matches(const ValueType& type, void* live) const
{
    return value && &value->Type() == &type && type.matches(live, value->Data());
}

const std::string& SavedText::Text() const
{
    // The value is only read, so copies of the text on other threads may print it at the same time.
    if (const std::shared_ptr<const Value> taken = std::exchange(value, nullptr)) {
        try {
            // The copy's hooks gathered what it holds when it was made.
            const TypeInfo::WritingACopy copy;
            text = SaveSystem::ValueToText(taken->Type(), taken->Data());
        } catch (const std::exception& error) {
            // As when a field fails while it is saved: it is restored as if nothing had been saved for it.
            Log::Error("A saved value of type {} could not be written: {}", taken->Type().name(), error.what());
        }
    }
    return text;
}

void Codec<SavedText>::Read(const Node& node, SavedText& value, ReadContext& context)
{
    std::string text;
    Codec<std::string>::Read(node, text, context);
    value = std::move(text);
}

Node Codec<SavedText>::Write(SavedText& value)
{
    std::string text = value.Text();
    return Codec<std::string>::Write(text);
}

// The names must agree with CheckMember in save_data.cpp: a field described only here would be
// written, and then refused on reading as unknown.
void MemberState::Describe(Schema<MemberState>& schema)
{
    schema.Field("componentType", &MemberState::componentType);
    schema.Field("memberName", &MemberState::memberName);
    schema.Field("value", &MemberState::value);
    schema.Field("valueType", &MemberState::valueType);
}

void ObjectRecord::Describe(Schema<ObjectRecord>& schema)
{
    schema.Field("id", &ObjectRecord::id);
    schema.Field("members", &ObjectRecord::members);
}

MemberState* ObjectRecord::FindMember(const std::string& componentType, const std::string& memberName, std::size_t hint)
{
    const auto is = [&](const MemberState& state) {
        return state.memberName == memberName && state.componentType == componentType;
    };
    // StoreMembers passes the binding's index. If binding 1 of three was skipped because its
    // component is gone, binding 2 was appended at position 1, so hint 2 misses and the search
    // below finds it.
    if (hint < members.size() && is(members[hint]))
        return &members[hint];
    const auto member = std::ranges::find_if(members, is);
    return member != members.end() ? &*member : nullptr;
}

void ObjectRecord::SetMember(const std::string& componentType, const std::string& memberName, SavedText value,
                             const std::string& valueType, std::size_t hint)
{
    MemberState* member = FindMember(componentType, memberName, hint);
    // Appending may move the list, so pointers from an earlier FindMember do not outlive this.
    if (!member)
        member = &members.emplace_back(MemberState{componentType, memberName});
    member->value = std::move(value);
    if (member->valueType != valueType)
        member->valueType = valueType;
}

void SpawnedObjectRecord::Describe(Schema<SpawnedObjectRecord>& schema)
{
    schema.Field("prefabKey", &SpawnedObjectRecord::prefabKey);
    schema.Field("id", &SpawnedObjectRecord::id);
    schema.Field("position", &SpawnedObjectRecord::position);
    schema.Field("rotation", &SpawnedObjectRecord::rotation);
    schema.Field("scale", &SpawnedObjectRecord::scale);
    schema.Field("members", &SpawnedObjectRecord::members);
    schema.Field("active", &SpawnedObjectRecord::active);
}

bool SpawnedObjectRecord::HasSanePose() const
{
    const std::array values{position.x, position.y, position.z, rotation.x, rotation.y,
                            rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
    // A NaN fails the comparison and an infinity exceeds the limit, so both are refused. Exactly
    // 1e6 or -1e6 passes, as does a scale of zero.
    return std::ranges::all_of(values, [](float value) { return std::abs(value) <= LargestSaneValue; });
}

}  // namespace cw
