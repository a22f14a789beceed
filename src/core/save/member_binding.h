#pragma once

#include "platform/scene/component.h"

#include <span>

namespace cw {

struct FieldInfo;
struct ObjectRecord;

/// One saved field of one component.
struct MemberBinding {
    const FieldInfo* field = nullptr;
    Ref<Component> component;
    std::string callbackMethod;  ///< Empty when there is none.
    std::string componentType;   ///< The component class's name, for the record.
    std::string valueType;       ///< The field type's name, for the record.
};

/// Appends a binding for each marked field of the component. Saveables themselves have none.
void BindMembers(Component& component, std::vector<MemberBinding>& bindings);

/// Writes the bound fields into the record. In both directions, a field that fails costs only that field.
void StoreMembers(std::span<const MemberBinding> bindings, ObjectRecord& record, bool verbose = false);

/// Sets the bound fields from the record and runs their callbacks. The record is a copy, because a callback may save
/// or reload the data that it came from.
void RestoreMembers(std::vector<MemberBinding> bindings, ObjectRecord record, bool verbose = false);

}  // namespace cw
