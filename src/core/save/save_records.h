#pragma once

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/scene/codecs.h"

#include <memory>
#include <string>
#include <vector>

namespace cw {

template <class T>
class Schema;

/// In the save file these are objects of their components, {"x": 1, "y": 2}, which is how they print anyway.
using SerializableVector2 = Vector2;
using SerializableVector3 = Vector3;
using SerializableQuaternion = Quaternion;
using SerializableColor = Color;

/// A saved field's text, from SaveSystem::ValueToText. It may still be the field's value as it was when it was saved,
/// to be printed when the text is first asked for: a commit takes every field at its moment, and leaves the printing,
/// which is what grows with the world, to the writer's thread. Copies share that value, which nothing changes.
class SavedText {
public:
    SavedText() = default;
    SavedText(std::string text) : text(std::move(text)) {}  // NOLINT(google-explicit-constructor): it is a text.
    SavedText(const char* text) : text(text) {}             // NOLINT(google-explicit-constructor)
    /// Keeps a copy of the value.
    static SavedText Of(const ValueType& type, void* value);
    /// Whether this still holds a copy of a value of that type that would print as the value does now (see
    /// ValueType::matches). Runs the value's hooks, as taking a copy of it would.
    bool Matches(const ValueType& type, void* value) const;

    const std::string& Text() const;
    operator const std::string&() const { return Text(); }  // NOLINT(google-explicit-constructor)

private:
    mutable std::string text;
    mutable std::shared_ptr<const Value> value;
};

template <>
struct Codec<SavedText> : CopiedByAssignment<SavedText> {
    static constexpr ValueType::Kind kind = ValueType::Kind::Text;
    static std::string Name() { return Codec<std::string>::Name(); }
    static void Read(const Node& node, SavedText& value, ReadContext& context);
    static Node Write(SavedText& value);
};

/// One saved field.
struct MemberState {
    std::string componentType;
    std::string memberName;
    SavedText value;
    std::string valueType;  ///< For people reading the file; the field's present type decides how it is read.

    static void Describe(Schema<MemberState>& schema);
};

/// The state of an object that is part of a scene, or of a global one.
struct ObjectRecord {
    std::string id;
    std::vector<MemberState> members;

    static void Describe(Schema<ObjectRecord>& schema);

    /// The entry for that component type and name, or null. It is looked for first at `hint`, where it is when the
    /// fields are saved in the order that they were the first time.
    MemberState* FindMember(const std::string& componentType, const std::string& memberName, std::size_t hint = 0);
    /// Overwrites the entry for that component type and name in place, or appends one.
    void SetMember(const std::string& componentType, const std::string& memberName, SavedText value,
                   const std::string& valueType, std::size_t hint = 0);
};

/// The state of an object made at run time, and what it takes to make it again.
struct SpawnedObjectRecord : ObjectRecord {
    std::string prefabKey;
    SerializableVector3 position;
    SerializableQuaternion rotation{0, 0, 0, 0};
    SerializableVector3 scale;
    bool active = true;
    /// Not in the file: the latest capture of its scene that saved it (see SaveData::captures).
    std::uint64_t capture = 0;

    static void Describe(Schema<SpawnedObjectRecord>& schema);

    /// False for a pose that no object could have had: the file may have been edited, or sent by another player.
    bool HasSanePose() const;
};

}  // namespace cw
