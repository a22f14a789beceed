#pragma once

#include "economy/building/grid_math.h"
#include "platform/math/color.h"
#include "platform/rendering/property_id.h"

namespace cw {

class Material;
class PlaceableDefinition;
class Renderer;

struct PlacedObjectInfo {
    std::string displayName;
    Vector3Int cell;
    int rotationSteps = 0;
    Vector3 surfaceNormal;
    Quaternion rotation;  ///< In world space.
    Color tintColor;
    float shade = 0;
    std::string materialKey;
};

/// A build piece that has been placed. It tints its renderer without touching the shared material, and the tint is
/// saved with it.
class PlacedObject : public Behaviour {
public:
    /// The two names by which a shader may know its main colour.
    static inline const PropertyId primaryColorId{"color"}, secondaryColorId{"baseColor"};

    Ref<PlaceableDefinition> definition;
    Ref<Renderer> targetRenderer;  ///< The one on its object, when not set.
    float maxDarken = 0.85f;       ///< At a shade of 1.
    /// What pops in when it is placed; the whole piece when not set. A child keeps the collider, and the pose that is
    /// saved, out of the animation.
    Ref<Transform> model;

    static void Describe(Schema<PlacedObject>& schema);
    static Color ColorOf(const Material& material);

    void Init(Ref<PlaceableDefinition> placed, Vector3Int atCell, int quarterTurns, Vector3 normal = Vector3::Up);

    Vector3Int Cell() const { return cell; }
    int RotationSteps() const { return rotationSteps; }
    Color TintColor() const { return tintColor; }
    float Shade() const { return shade; }
    /// The name of the material that the tint came from; empty for none.
    const std::string& MaterialKey() const { return materialKey; }
    Ref<Material> TintMaterial() const { return tintMaterial; }
    Vector3 SurfaceNormal() const { return surfaceNormal; }
    SurfaceKind GetSurfaceKind() const { return surfaceKind; }
    std::string GetDisplayName() const;
    PlacedObjectInfo GetInfo() const;

    void ApplyTint();
    void EnsureTint() { ApplyTint(); }
    void Refresh() { ApplyTint(); }
    void SetColor(Color color);
    /// Takes its colour. Null changes nothing.
    void SetMaterial(Ref<Material> material);
    void ResetTint() { SetColor(Color::White); }
    /// The shade is kept in 0..1.
    void SetShade(float value);
    /// True when it is now as dark as it gets.
    bool AddShade(float value);
    void ReduceShade(float value) { SetShade(shade - value); }
    void ClearShade() { SetShade(0); }
    void SetColorAndShade(Color color, float value);
    /// An empty key leaves TintMaterial as it was.
    void SetAppearance(Color color, float value, const std::string& key);
    /// Finds TintMaterial again by its key.
    void RestoreMaterial();

    virtual std::string GetMaterialKey(Ref<Material> material) const;
    /// Null for an empty key and, with a warning, for an unknown one.
    virtual Ref<Material> LoadMaterial(const std::string& key) const;

private:
    void Awake() override;

    Vector3Int cell;
    int rotationSteps = 0;
    Color tintColor = Color::White;
    float shade = 0;
    std::string materialKey;
    Vector3 surfaceNormal = Vector3::Up;
    SurfaceKind surfaceKind = SurfaceKind::Floor;
    Ref<Material> tintMaterial;
};

}  // namespace cw
