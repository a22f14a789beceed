/*
 * Turns content nodes into objects with components, while leaving component fields for later.
 * Build lays a prefab's content onto an object first and then applies the object's own entries, so
 * the latter win. Names, transforms and the like are set at once, but component fields are queued
 * in `pending` with the scope their paths belong to. ReadFields then works through the queue in
 * order, when the objects they may refer to exist. The queue holds addresses of nodes and
 * components, so both must stay alive until then.
 */
#include "platform/assets/object_builder.h"

#include "platform/assets/asset_library.h"
#include "platform/scene/codecs.h"
#include "platform/scene/log.h"
#include "platform/scene/transform.h"

#include <unordered_set>

namespace cw {
namespace {

// `value` is what the codec starts from, so passing a current value lets it serve as the default.
template <class T>
T Read(const Node& node, AssetLibrary& library, T value = {})
{
    ContentReader reader(library);
    Codec<T>::Read(node, value, reader);
    return value;
}

int ReadLayer(const Node& node)
{
    const int layer = Layers::NameToLayer(node.Scalar());
    if (layer < 0)
        node.Fail(Format("there is no layer \"{}\"", node.text));
    return layer;
}

}  // namespace

// ReadFields has to run before the return, because the queued scopes hold the address of the local
// `roots`.
std::vector<std::unique_ptr<GameObject>> ObjectBuilder::BuildScene(const Node& list)
{
    std::vector<std::unique_ptr<GameObject>> roots;
    AddRoots(list, roots);
    ReadFields();
    return roots;
}

// The result still has unread component fields. The caller must keep it alive and call ReadFields.
std::unique_ptr<GameObject> ObjectBuilder::BuildPrefab(const Node& node)
{
    auto root = NewObject();
    Build(node, *root, {.prefabRoot = root.get()});
    return root;
}

void ObjectBuilder::ReadFields()
{
    // Queue order decides who wins: a prefab's fields were queued before those of the object that
    // uses it. Each entry carries its own scope, so a slash path written in a prefab starts at
    // that prefab's root, even inside a scene.
    for (const auto& [component, node, field, scope] : pending) {
        ContentReader reader(library, component->gameObject.Get(), scope);
        if (field)
            field->type->read(*node, field->In(*component), reader);
        else
            component->Type().ReadFields(*node, static_cast<Object*>(component), reader);
    }

    // Once for each component, blaming the place that had the last word.
    std::unordered_set<const Component*> finished;
    const ContentReader reader(library);
    // Walking backwards meets the last entry of each component first, and the set skips its
    // earlier ones. If entries 0 and 3 concern one collider, it is finished with the node of entry
    // 3. This is a separate pass so that finishing sees the values left by all entries together.
    for (auto each = pending.rbegin(); each != pending.rend(); ++each)
        if (finished.insert(each->component).second)
            each->component->Type().FinishReading(*each->node, static_cast<Object*>(each->component), reader);
}

void ObjectBuilder::AddRoots(const Node& list, std::vector<std::unique_ptr<GameObject>>& roots)
{
    // An include must be the entry's sole key; otherwise the entry is built as an object. Included
    // roots join the same list, so slash paths reach across included files.
    for (const Node& node : list.Items()) {
        if (const Node* include = node.Find("include"); include && node.children.size() == 1)
            WithFile(*include, "scenes", [&](const Node& file) { AddRoots(file, roots); });
        else
            Build(node, *roots.emplace_back(NewObject()), {.sceneRoots = &roots});
    }
}

std::unique_ptr<GameObject> ObjectBuilder::NewObject()
{
    return std::unique_ptr<GameObject>(new GameObject("Object"));
}

void ObjectBuilder::Build(const Node& node, GameObject& object, PathScope scope)
{
    // The prefab is merged into this very object rather than added as a child. It may name a
    // further prefab, in which case the innermost is applied first.
    if (const Node* prefab = node.Find("prefab"))
        WithFile(*prefab, "prefabs", [&](const Node& file) { Build(file, object, {.prefabRoot = &object}); });
    Apply(node, object, scope);
}

void ObjectBuilder::WithFile(const Node& reference, const char* folder, const std::function<void(const Node&)>& build)
{
    const std::string path = Format("{}/{}.yaml", folder, reference.Scalar());
    if (!library.Content().Contains(path))
        reference.Fail(Format("there is no file {}", path));
    // `openFiles` holds just the chain of files being built now. While prefabs/a.yaml is open, a
    // reference back to it fails, but two siblings may both use it, since the first use is popped
    // before the second begins.
    if (std::ranges::find(openFiles, path) != openFiles.end())
        reference.Fail(Format("{} contains itself", path));
    openFiles.push_back(path);
    build(library.Content().Yaml(path));
    openFiles.pop_back();
}

void ObjectBuilder::Apply(const Node& node, GameObject& object, PathScope scope)
{
    Transform& transform = *object.transform;
    // Entries take effect in written order. Overrides therefore find the prefab's descendants,
    // which Build has already made, and children listed earlier in the same node, but not those
    // listed after them.
    for (const Node& entry : node.Entries()) {
        if (entry.key == "components") {
            // The component is created now and only its fields wait, so that references from
            // elsewhere can find it.
            for (const Node& fields : entry.Entries())
                pending.push_back(
                    {&FindOrAdd(object, ComponentName::Parse(fields.key, fields), fields), &fields, nullptr, scope});
        } else if (entry.key == "children") {
            // New children are appended, so they follow any that came from the prefab.
            for (const Node& item : entry.Items()) {
                GameObject& child = *transform.children.emplace_back(NewObject());
                child.transform->parent = &transform;
                Build(item, child, scope);
            }
        } else if (entry.key == "overrides") {
            for (const Node& changes : entry.Entries()) {
                // Changes go through Apply, not Build, and Apply passes over a "prefab" key.
                // Refusing it here keeps it from being silently ignored. Overrides may nest, as
                // Apply handles them again.
                const Ref<Transform> descendant = transform.Find(changes.key);
                if (!descendant || changes.Find("prefab"))
                    changes.Fail(descendant ? "an override cannot change the prefab" : "there is no such descendant");
                Apply(changes, *descendant->gameObject, scope);
            }
        } else if (entry.key != "prefab" && !ApplyProperty(entry, object)) {
            ApplyShorthand(entry, object, scope);
        }
    }
}

// These values are set during the first step, so an instance replaces its prefab's value simply by
// coming later. Position starts from the current value, rotation from a default one. A single
// number as scale applies to all axes: 2 gives (2, 2, 2).
bool ObjectBuilder::ApplyProperty(const Node& entry, GameObject& object)
{
    Transform& transform = *object.transform;
    if (entry.key == "name")
        object.SetName(entry.Scalar());
    else if (entry.key == "tag")
        object.SetTag(entry.Scalar());
    else if (entry.key == "layer")
        object.SetLayer(ReadLayer(entry));
    else if (entry.key == "active")
        object.activeSelf = Read<bool>(entry, library);
    else if (entry.key == "position")
        transform.SetLocalPosition(Read(entry, library, transform.LocalPosition()));
    else if (entry.key == "rotation")
        transform.SetLocalRotation(Read<Quaternion>(entry, library));
    else if (entry.key == "scale")
        transform.SetLocalScale(entry.IsScalar() ? Vector3::One * Read<float>(entry, library)
                                                 : Read(entry, library, transform.LocalScale()));
    else
        return false;
    return true;
}

// A shorthand stands for one field of a component. It uses the first component of that class,
// adding one if needed, and queues the whole entry as that field's value. If two classes share a
// key, the first in TypeInfo::All() gets it.
void ObjectBuilder::ApplyShorthand(const Node& entry, GameObject& object, PathScope scope)
{
    for (const TypeInfo& type : TypeInfo::All())
        for (const TypeInfo::Shorthand& shorthand : type.shorthands)
            if (shorthand.key == entry.key)
                return pending.push_back(
                    {&FindOrAdd(object, {&type}, entry), &entry, type.FindField(shorthand.field), scope});
    entry.Fail("an object has no such field");
}

Component& ObjectBuilder::FindOrAdd(GameObject& object, ComponentName name, const Node& where)
{
    // The ordinal counts down at each component of exactly this class; subclasses do not count.
    // With one BoxCollider present, "BoxCollider#2" ends the loop at 1 and a second is attached,
    // whereas "#3" ends at 2 and fails. A class without `create` can still be found here, just not
    // added.
    for (const auto& component : object.components)
        if (&component->Type() == name.type && --name.ordinal == 0)
            return *component;
    if (!name.type->create)
        where.Fail(Format("{} cannot be added to an object", name.type->name));
    if (name.ordinal > 1)
        where.Fail("the components of one class are numbered without gaps");
    return object.Attach(*name.type);
}

}  // namespace cw
