#include "core/save/member_binding.h"

#include "core/save/save_records.h"
#include "core/save/save_system.h"
#include "platform/scene/log.h"
#include "platform/scene/type_info.h"

namespace cw {
namespace {

/// The last binding of that class and name; else the first of that name, so that a class can be renamed.
const MemberBinding* FindBinding(std::span<const MemberBinding> bindings, const MemberState& state)
{
    const MemberBinding* byName = nullptr;
    for (auto each = bindings.rbegin(); each != bindings.rend(); ++each) {
        const MemberBinding& binding = *each;
        if (!binding.component || binding.field->name != state.memberName)
            continue;
        if (binding.component->Type().name == state.componentType)
            return &binding;
        byName = &binding;
    }
    return byName;
}

/// A number or a record cannot be nothing, so it keeps its value when nothing was saved.
bool CanBeEmpty(const ValueType& type)
{
    using enum ValueType::Kind;
    return type.kind == Text || type.kind == List || type.kind == Reference;
}

void Restore(const MemberBinding& binding, const std::string& text, bool verbose)
{
    const ValueType& type = *binding.field->type;
    std::optional<Value> value = SaveSystem::TextToValue(text, type);
    if (!value && !CanBeEmpty(type))
        return;
    if (!value)
        value.emplace(type);
    type.copy(value->Data(), binding.field->In(*binding.component), RefRemap{});
    if (verbose)
        Log::Info("Restored {} = {}", binding.field->name, text);
    SaveSystem::InvokeCallback(binding.component, binding.callbackMethod);
}

}  // namespace

void BindMembers(Component& component, std::vector<MemberBinding>& bindings)
{
    const std::vector<MarkedField>& fields = SaveSystem::GetMarkedFields(component.Type());
    if (fields.empty() || dynamic_cast<ISaveable*>(&component))
        return;
    for (const MarkedField& marked : fields)
        bindings.push_back(
            {marked.field, component, marked.callbackMethod, component.Type().name, marked.field->type->name()});
}

void StoreMembers(std::span<const MemberBinding> bindings, ObjectRecord& record, bool verbose)
{
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        const MemberBinding& binding = bindings[index];
        Component* component = binding.component.Get();
        if (!component)
            continue;
        const FieldInfo& field = *binding.field;
        Guarded(component, field.name, [&] {
            void* live = field.In(*component);
            // Most fields are as they were at the last capture, and their copy from then will do.
            const MemberState* kept = record.FindMember(binding.componentType, field.name, index);
            if (kept && kept->valueType == binding.valueType && kept->value.Matches(*field.type, live)) {
                if (verbose)
                    Log::Info("Saved {} = {}", field.name, kept->value.Text());
                return;
            }
            // A copy of the value, printed when the text is needed: for a commit, on the writer's thread.
            SavedText value = SavedText::Of(*field.type, live);
            if (verbose)
                Log::Info("Saved {} = {}", field.name, value.Text());
            record.SetMember(binding.componentType, field.name, std::move(value), binding.valueType, index);
        });
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a restore callback may reload the data under the record.
void RestoreMembers(std::vector<MemberBinding> bindings, ObjectRecord record, bool verbose)
{
    for (const MemberState& state : record.members) {
        if (const MemberBinding* binding = FindBinding(bindings, state))
            Guarded(binding->component.Get(), state.memberName, [&] { Restore(*binding, state.value, verbose); });
        else if (verbose)
            Log::Warning("The saved field {} no longer exists.", state.memberName);
    }
}

}  // namespace cw
