/*
 * Builds the draw calls for one camera in three stages. Build culls the active renderers against
 * the camera and the shadow map, and turns the survivors into items, one for each material that
 * has triangles. Each item list is then sorted by its own key, and neighbours of equal style are
 * merged into batches. The three batch lists index one shared instance array, which is why Build
 * empties it once at the start and SortAndBatch only appends to it.
 */
#include "platform/rendering/device/draw_list.h"

#include "platform/rendering/camera.h"
#include "platform/rendering/device/frustum.h"
#include "platform/rendering/mesh.h"

#include <numeric>

namespace cw {
namespace {

/// Apparent sizes are half an object's longest side as a share of half the picture's height. Below each of these, the
/// next coarser mesh is drawn.
constexpr std::array DetailSizes{0.18f, 0.06f, 0.024f};
constexpr float SmallestVisibleSize = 0.002f;
constexpr float SmallestShadowSize = 0.012f;
/// Objects that reach this many metres are floors and walls, which mostly lie behind the rest.
constexpr float BackdropReach = 8;
// Detail levels run from 0 to 3, so backdrops start at tier 4 and sort after them.
constexpr int FirstBackdropTier = DetailSizes.size() + 1;

int DetailLevel(float apparentSize)
{
    // A size of 0.1 is below 0.18 alone and gives level 1; 0.01 is below all three and gives 3.
    return static_cast<int>(std::ranges::count_if(DetailSizes, [&](float size) { return apparentSize < size; }));
}

/// The smaller of two floors mostly lies on the larger. Drawn first, it spares the pixels below from being shaded.
int BackdropTier(float reach)
{
    // A tier is added with each doubling: a reach of 10 gives 4 + 0, and 20 gives 4 + 1. The reach
    // must be above zero.
    return FirstBackdropTier + std::ilogb(reach / BackdropReach);
}

const Mesh* Coarsened(const Mesh* mesh, int levels)
{
    // Stops early at the coarsest form there is, so asking for too many levels is fine.
    for (; levels > 0 && mesh->Coarser(); --levels)
        mesh = mesh->Coarser();
    return mesh;
}

bool IsMirrored(const Matrix4x4& matrix)
{
    // The sign of the determinant. A scale of (-1, 1, 1) is mirrored, but (-1, -1, 1) is only a
    // turn. Mirroring reverses the winding of triangles, so such copies cannot share a draw call
    // with the others.
    const auto& axes = matrix.columns;
    return Vector3::Dot(Vector3::Cross(axes[0].Xyz(), axes[1].Xyz()), axes[2].Xyz()) < 0;
}

DrawInstance InstanceAt(const Matrix4x4& matrix)
{
    // Turns columns into rows and drops the fourth row, which is (0, 0, 0, 1) for a matrix that
    // only places an object.
    const auto& [x, y, z, origin] = matrix.columns;
    return {{{{x.x, y.x, z.x, origin.x}, {x.y, y.y, z.y, origin.y}, {x.z, y.z, z.z, origin.z}}}};
}

bool NeedsOwnDrawCall(const PropertyBlock& overrides, const Material& material)
{
    // The two colours travel in the instance. Other overrides matter only if the material has such
    // a property.
    return std::ranges::any_of(overrides.Entries(), [&](const PropertyBlock::Entry& entry) {
        return entry.id != Material::ColorId && entry.id != Material::EmissionColorId && material.HasProperty(entry.id);
    });
}

struct StyleHash {
    size_t operator()(const DrawBatch::Style& style) const
    {
        // Styles that differ only in the remaining fields collide here, and their equality
        // operator tells them apart.
        const std::hash<const void*> hash;
        return hash(style.mesh) * 31 + hash(style.material) + hash(style.overrides);
    }
};

}  // namespace

// What Build learned about one renderer, passed on to both the camera and the shadow items. It
// refers to the renderer and must not outlive the loop step.
struct DrawList::Sighting {
    const Renderer& renderer;
    Renderer::Geometry geometry;
    float distance;
    float reach;
    int detailLevel;
};

void DrawList::Build(const Camera& camera, const std::optional<Matrix4x4>& worldToShadowMap)
{
    instances.clear();
    batchMaterials.clear();
    for (auto* items : {&shadowItems, &opaqueItems, &transparentItems})
        items->clear();

    const Frustum view(camera.WorldToClip());
    // Without a shadow map this frustum is a placeholder; the test for `shades` checks the map
    // first and never asks it.
    const Frustum sunView(worldToShadowMap.value_or(Matrix4x4{}));
    const Vector3 eye = camera.transform->Position();
    const float halfHeight = camera.HalfView().y;
    for (Renderer* renderer : Renderer::AllActive()) {
        if (!camera.cullingMask.Contains(renderer->gameObject->Layer()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        const float reach = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        const float distance = Vector3::Distance(bounds.center, eye);
        // With a half height of 0.577, a reach of 1 metre seen from 10 metres gives 1 / 5.77,
        // about 0.17. The lower bound avoids dividing by zero when the eye is at the centre.
        const float size = reach / std::max(distance * halfHeight, VectorEpsilon);
        const bool seen = size > SmallestVisibleSize && view.Touches(bounds);
        const bool shades =
            worldToShadowMap && renderer->castShadows && size > SmallestShadowSize && sunView.Touches(bounds);
        // An object out of view may still throw a shadow into it. Distances that are not finite
        // are dropped because a NaN among the sort keys would break the ordering.
        if ((!seen && !shades) || !std::isfinite(distance))
            continue;

        const Sighting sighting{*renderer, renderer->GeometryFor(eye), distance, reach, DetailLevel(size)};
        if (seen)
            AddForCamera(sighting);
        if (shades)
            AddForShadows(sighting);
    }

    // Ranks must be set before sorting, as the keys read them. Transparent items go without, since
    // their key puts distance first.
    RankStyles(shadowItems);
    RankStyles(opaqueItems);
    SortAndBatch(shadowItems, shadowCasters, [](const Item& item) { return item.styleRank; });
    SortAndBatch(opaqueItems, opaque,
                 [](const Item& item) { return std::tuple(item.queue, item.tier, item.styleRank, item.distance); });
    // The slot keeps one renderer's materials in their listed order, as they share a distance.
    SortAndBatch(transparentItems, transparent,
                 [](const Item& item) { return std::tuple(item.queue, -item.distance, item.slot); });
}

template <class Add>
void DrawList::ForEachMaterial(const Sighting& sighting, Add add)
{
    const Mesh* mesh = sighting.geometry.mesh;
    const std::vector<Ref<Material>>& materials = sighting.renderer.SharedMaterials();
    // A renderer without materials still gets one pass, with the plain material.
    for (int slot = 0; mesh && slot < std::max<int>(static_cast<int>(materials.size()), 1); ++slot) {
        const Material* material = materials.empty() ? &plain : materials[slot].Get();
        // Surplus materials draw the last sub-mesh again: three materials on two sub-meshes use 0,
        // 1 and 1.
        const int subMesh = std::min(slot, mesh->SubMeshCount() - 1);
        if (material && !mesh->Triangles(subMesh).empty())
            add(*material, slot, subMesh);
    }
}

void DrawList::AddForCamera(const Sighting& sighting)
{
    const Renderer& renderer = sighting.renderer;
    const Renderer::Geometry& geometry = sighting.geometry;
    // Extra passes may need attributes that were added to the mesh itself, and that its coarser forms lack.
    const bool keepsDetail = renderer.SharedMaterials().size() > 1 || geometry.firstStream;

    ForEachMaterial(sighting, [&](const Material& material, int slot, int subMesh) {
        Item& item = (material.renderQueue > RenderQueue::LastOpaque ? transparentItems : opaqueItems).emplace_back();
        // Overrides compare by address, so a renderer that needs them shares no batch with another
        // renderer.
        item.style = {.material = &BatchMaterialFor(material),
                      .overrides =
                          NeedsOwnDrawCall(renderer.propertyBlock, material) ? &renderer.propertyBlock : nullptr,
                      .mesh = Coarsened(geometry.mesh, keepsDetail ? 0 : sighting.detailLevel),
                      .firstStream = geometry.firstStream,
                      .subMesh = subMesh,
                      .mirrored = IsMirrored(geometry.toWorld),
                      .receivesShadows = renderer.receiveShadows};
        item.instance = InstanceAt(geometry.toWorld);
        // Read from the renderer's own material, because the one in the style may be another that
        // batches with it.
        item.instance.color = renderer.propertyBlock.Get(Material::ColorId, material.color);
        if (material.IsKeywordEnabled(Material::EmissionKeyword))
            item.instance.emissionAndGloss =
                renderer.propertyBlock.Get(Material::EmissionColorId, material.emissionColor);
        // Alpha carries the gloss. This must follow the emission, which overwrites the whole
        // colour.
        item.instance.emissionAndGloss.a = material.gloss;
        item.distance = sighting.distance;
        item.queue = material.renderQueue;
        item.slot = slot;
        // Tier is compared before style, so meshes with a single form stay at 0; otherwise their
        // copies would split into a batch per level.
        item.tier = sighting.reach > BackdropReach ? BackdropTier(sighting.reach)
                    : geometry.mesh->Coarser()     ? sighting.detailLevel
                                                   : 0;
    });
}

void DrawList::AddForShadows(const Sighting& sighting)
{
    const Renderer::Geometry& geometry = sighting.geometry;
    // Shadows use a mesh one step coarser than the picture does, unless an extra stream is tied to
    // the full mesh.
    const int levels = geometry.firstStream ? 0 : sighting.detailLevel + 1;
    ForEachMaterial(sighting, [&](const Material& material, int, int subMesh) {
        if (material.renderQueue > RenderQueue::LastOpaque)
            return;
        // The material stays null, so casters with different materials can share a batch.
        shadowItems.push_back({.style = {.mesh = Coarsened(geometry.mesh, levels),
                                         .firstStream = geometry.firstStream,
                                         .subMesh = subMesh,
                                         .mirrored = IsMirrored(geometry.toWorld)},
                               .instance = InstanceAt(geometry.toWorld)});
    });
}

const Material& DrawList::BatchMaterialFor(const Material& material)
{
    // The first match stands for the whole group, which lets styles compare materials by pointer.
    for (const Material* known : batchMaterials)
        if (known->BatchesWith(material))
            return *known;
    return *batchMaterials.emplace_back(&material);
}

void DrawList::RankStyles(std::vector<Item>& items)
{
    std::unordered_map<DrawBatch::Style, int, StyleHash> ranks;
    // The size is taken before insertion, so new styles get 0, 1, 2 and so on, while a known style
    // keeps its rank.
    for (Item& item : items)
        item.styleRank = ranks.try_emplace(item.style, static_cast<int>(ranks.size())).first->second;
}

template <class Key>
void DrawList::SortAndBatch(const std::vector<Item>& items, std::vector<DrawBatch>& batches, Key key)
{
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices instead of the much larger items. Being stable, it keeps equal keys in the
    // order they were gathered.
    std::ranges::stable_sort(order, {}, [&](size_t index) { return key(items[index]); });

    batches.clear();
    for (const size_t index : order) {
        const Item& item = items[index];
        // Only neighbours merge, so a style that comes up again later starts a new batch.
        if (batches.empty() || batches.back().style != item.style)
            batches.push_back({item.style, static_cast<int>(instances.size()), 0, item.distance});
        ++batches.back().instanceCount;
        instances.push_back(item.instance);
    }
}

}  // namespace cw
