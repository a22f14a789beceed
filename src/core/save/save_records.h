#pragma once

#include "platform/math/color.h"
#include "platform/math/quaternion.h"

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

/// One saved field.
struct MemberState {
    std::string componentType;
    std::string memberName;
    std::string value;      ///< From SaveSystem::ValueToText.
    std::string valueType;  ///< For people reading the file; the field's present type decides how it is read.

    static void Describe(Schema<MemberState>& schema);
};

/// The state of an object that is part of a scene, or of a global one.
struct ObjectRecord {
    std::string id;
    std::vector<MemberState> members;

    static void Describe(Schema<ObjectRecord>& schema);

    /// Overwrites the entry for that component type and name in place, or appends one.
    void SetMember(const std::string& componentType, const std::string& memberName, std::string value,
                   std::string valueType);
};

/// The state of an object made at run time, and what it takes to make it again.
struct SpawnedObjectRecord : ObjectRecord {
    std::string prefabKey;
    SerializableVector3 position;
    SerializableQuaternion rotation{0, 0, 0, 0};
    SerializableVector3 scale;
    bool active = true;

    static void Describe(Schema<SpawnedObjectRecord>& schema);

    /// False for a pose that no object could have had: the file may have been edited, or sent by another player.
    bool HasSanePose() const;
};

}  // namespace cw
