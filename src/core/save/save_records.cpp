#include "core/save/save_records.h"

#include "platform/scene/schema.h"

namespace cw {
namespace {

constexpr float LargestSaneValue = 1e6f;

}  // namespace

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

void ObjectRecord::SetMember(const std::string& componentType, const std::string& memberName, std::string value,
                             std::string valueType)
{
    auto member = std::ranges::find_if(members, [&](const MemberState& state) {
        return state.memberName == memberName && state.componentType == componentType;
    });
    if (member == members.end())
        member = members.insert(member, {componentType, memberName});
    member->value = std::move(value);
    member->valueType = std::move(valueType);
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
    return std::ranges::all_of(values, [](float value) { return std::abs(value) <= LargestSaneValue; });
}

}  // namespace cw
