#include "core/save/save_data.h"

#include "platform/assets/json.h"
#include "platform/scene/log.h"
#include "platform/storage/digest.h"

#include <charconv>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace cw {
namespace {

// Every record is checked against what this game writes before any of it is read: a field the record does not have,
// a value of another kind, or null where a value, a list or a record belongs means that the file is damaged. A field
// that is missing keeps its default, as it did in files written before the field existed.

using Check = void (*)(const Node& node);

struct Field {
    std::string_view name;
    Check check;
};

void CheckRecord(const Node& node, std::initializer_list<Field> fields)
{
    if (!node.IsMap())
        node.Fail("expected a record");
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const Node& entry = node.children[i];
        const auto field = std::ranges::find(fields, entry.key, &Field::name);
        if (field == fields.end())
            entry.Fail("no such field");
        for (std::size_t j = 0; j < i; ++j) {
            if (node.children[j].key == entry.key)
                entry.Fail("given twice");
        }
        field->check(entry);
    }
}

template <Check Item>
void CheckList(const Node& node)
{
    if (!node.IsList())
        node.Fail("expected a list");
    std::ranges::for_each(node.children, Item);
}

void CheckText(const Node& node)
{
    if (node.kind != Node::Kind::Text)
        node.Fail("expected a text");
}

void CheckTruth(const Node& node)
{
    if (node.kind != Node::Kind::Literal || (node.text != "true" && node.text != "false"))
        node.Fail("expected true or false");
}

/// The writer spells a fractional number that is not finite as a text ("inf", "-nan"), and only such a one.
template <class Number>
void CheckNumber(const Node& node)
{
    Number value{};
    const char* end = node.text.data() + node.text.size();
    const auto parsed = std::from_chars(node.text.data(), end, value);
    const bool spelled =
        std::is_floating_point_v<Number> && node.kind == Node::Kind::Text && !std::isfinite(static_cast<double>(value));
    if ((node.kind != Node::Kind::Literal && !spelled) || parsed.ec != std::errc() || parsed.ptr != end)
        node.Fail("expected a number");
}

void CheckVector(const Node& node)
{
    CheckRecord(node, {{"x", CheckNumber<float>}, {"y", CheckNumber<float>}, {"z", CheckNumber<float>}});
}

void CheckRotation(const Node& node)
{
    CheckRecord(
        node,
        {{"x", CheckNumber<float>}, {"y", CheckNumber<float>}, {"z", CheckNumber<float>}, {"w", CheckNumber<float>}});
}

void CheckMember(const Node& node)
{
    CheckRecord(
        node,
        {{"componentType", CheckText}, {"memberName", CheckText}, {"value", CheckText}, {"valueType", CheckText}});
}

void CheckObject(const Node& node)
{
    CheckRecord(node, {{"id", CheckText}, {"members", CheckList<CheckMember>}});
}

void CheckSpawned(const Node& node)
{
    CheckRecord(node, {{"prefabKey", CheckText},
                       {"id", CheckText},
                       {"position", CheckVector},
                       {"rotation", CheckRotation},
                       {"scale", CheckVector},
                       {"members", CheckList<CheckMember>},
                       {"active", CheckTruth}});
}

void CheckScene(const Node& node)
{
    CheckRecord(
        node,
        {{"buildIndex", CheckNumber<int>}, {"objects", CheckList<CheckObject>}, {"spawned", CheckList<CheckSpawned>}});
}

void CheckGlobal(const Node& node)
{
    CheckRecord(node, {{"objects", CheckList<CheckObject>}});
}

void CheckSaveData(const Node& node)
{
    CheckRecord(node, {{"version", CheckNumber<int>},
                       {"scenes", CheckList<CheckScene>},
                       {"global", CheckGlobal},
                       {"generation", CheckNumber<long long>},
                       {"digest", CheckText}});
}

/// What a digest would have caught in a file that has none. Our writer never gives a record an empty id, two
/// records of one scene the same id, or a member no names, nor leaves out every scene, and a hand or a flipped bit
/// easily does.
void CheckWithoutDigest(const SaveData& data)
{
    const auto checkMembers = [](const std::vector<MemberState>& members) {
        for (const MemberState& member : members) {
            if (member.memberName.empty())
                throw DataError("a saved field has no name");
        }
    };
    const auto checkIds = [&](const auto& records, std::unordered_set<std::string_view>& ids) {
        for (const auto& record : records) {
            if (record.id.empty() || !ids.insert(record.id).second)
                throw DataError(record.id.empty() ? "a record has no id" : Format("'{}' is given twice", record.id));
            checkMembers(record.members);
        }
    };
    if (data.generation != 0)
        throw DataError("a generation without a digest");
    // Those versions wrote the world only once a scene had been saved into it.
    if (data.scenes.empty())
        throw DataError("no scene");
    for (const SceneSaveData& section : data.scenes) {
        std::unordered_set<std::string_view> ids;
        checkIds(section.objects, ids);
        checkIds(section.spawned, ids);
    }
    std::unordered_set<std::string_view> globalIds;
    checkIds(data.global.objects, globalIds);
}

constexpr std::string_view EmptyDigest = R"("digest": "")";

std::string DigestOf(std::string_view textWithEmptyDigest)
{
    Digest digest;
    digest.Add(textWithEmptyDigest);
    return digest.Text();
}

}  // namespace

void GlobalSaveSection::Describe(Schema<GlobalSaveSection>& schema)
{
    schema.Field("objects", &GlobalSaveSection::objects);
}

void SceneSaveData::Describe(Schema<SceneSaveData>& schema)
{
    schema.Field("buildIndex", &SceneSaveData::buildIndex);
    schema.Field("objects", &SceneSaveData::objects);
    schema.Field("spawned", &SceneSaveData::spawned);
}

void SceneSaveData::RebuildIndex()
{
    objectIndex.Rebuild(objects);
    spawnedIndex.Rebuild(spawned);
}

void SceneSaveData::EnsureIndex()
{
    objectIndex.Ensure(objects);
    spawnedIndex.Ensure(spawned);
}

SpawnedObjectRecord& SceneSaveData::GetOrCreateSpawned(const std::string& id, const std::string& prefabKey)
{
    if (SpawnedObjectRecord* record = GetSpawned(id))
        return *record;
    SpawnedObjectRecord& record = spawnedIndex.FindOrAppend(spawned, id);
    record.prefabKey = prefabKey;
    return record;
}

SpawnedObjectRecord& SceneSaveData::GetOrCreateSpawned(const std::string& id, const std::string& prefabKey,
                                                       std::size_t& hint)
{
    const std::size_t count = spawned.size();
    SpawnedObjectRecord& record = spawnedIndex.FindOrAppend(spawned, id, hint);
    if (spawned.size() != count)
        record.prefabKey = prefabKey;
    return record;
}

void SceneSaveData::RemoveObject(std::string id)
{
    RemoveObjectsIf([&](const std::string& other) { return other == id; });
}

void SceneSaveData::RemoveSpawned(std::string id)
{
    RemoveSpawnedIf([&](const std::string& other) { return other == id; });
}

void SaveData::Describe(Schema<SaveData>& schema)
{
    schema.Field("version", &SaveData::version);
    schema.Field("scenes", &SaveData::scenes);
    schema.Field("global", &SaveData::global);
    schema.Field("generation", &SaveData::generation);
    schema.Field("digest", &SaveData::digest);
}

namespace {

thread_local std::string lastComplaint;

}  // namespace

std::string SaveData::LastComplaint()
{
    return lastComplaint;
}

std::optional<SaveData> SaveData::FromText(std::string_view text)
{
    try {
        const Node root = Json::Parse(text);
        CheckSaveData(root);
        SaveData data;
        ReadContext plain;
        Codec<SaveData>::Read(root, data, plain);
        if (data.digest.empty()) {
            CheckWithoutDigest(data);
        } else {
            const std::string written = std::exchange(data.digest, {});
            if (DigestOf(Json::ToJson(data, Json::Style::Pretty)) != written)
                throw DataError("the digest does not match");
        }
        data.RebuildIndex();
        return data;
    } catch (const DataError& error) {
        lastComplaint = error.what();
        return std::nullopt;
    }
}

std::string SaveData::ToText()
{
    digest.clear();
    std::string text = Json::ToJson(*this, Json::Style::Pretty);
    // The digest is the last field, so the last empty one in the text is it: a text value has its quotes escaped.
    const std::size_t at = text.rfind(EmptyDigest);
    text.replace(at, EmptyDigest.size(), Format(R"("digest": "{}")", DigestOf(text)));
    return text;
}

bool SaveData::IsEmpty() const
{
    return global.objects.empty() &&
           std::ranges::all_of(scenes, [](const SceneSaveData& s) { return s.objects.empty() && s.spawned.empty(); });
}

void SaveData::RebuildIndex()
{
    sceneIndex.Rebuild(scenes);
    for (SceneSaveData& scene : scenes)
        scene.RebuildIndex();
}

}  // namespace cw
