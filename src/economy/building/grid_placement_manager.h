#pragma once

#include "economy/building/grid_math.h"
#include "platform/input/key_code.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/layers.h"
#include "platform/scene/singleton.h"

#include <optional>

namespace cw {

class Camera;
class Material;
class PlaceableDefinition;
class PlacementGhost;
class Text;

enum class BuildMode { Idle = 0, Placing = 1 };

struct PlacementColorVariant {
    std::string name = "Colour";
    Ref<Material> material;

    static void Describe(Schema<PlacementColorVariant>& schema);
};

/// Build mode: a ghost follows the aim over a cubic grid, and a click puts a piece there. Every piece, of whatever
/// kind, spends one of a stored count. It shares nothing with the store's placing of owned items. One to a scene.
class GridPlacementManager : public Behaviour, public Singleton<GridPlacementManager> {
public:
    static constexpr const char* DefaultCountKey = "building.pieces";

    float cellSize = 1;        ///< Metres.
    LayerMask primaryRayMask;  ///< A hit on a placed piece gives the cell in front of that face.
    LayerMask secondaryRayMask = LayerMask::Everything;  ///< Tried when the first ray hits nothing.
    float rayDistance = 100;                             ///< Metres.
    LayerMask surfaceLayers;                             ///< What pieces align to, and judge by their surface rules.
    bool requireSurfaceLayer = true;                     ///< Otherwise they do so on everything.
    float groundPlaneHeight = 0;
    bool useGroundPlane = true;  ///< When both rays miss. Otherwise the ghost stays where it is.
    KeyCode rotateKey = KeyCode::R;
    KeyCode rotateBackKey = KeyCode::None;
    KeyCode cancelKey = KeyCode::Escape;
    int confirmMouseButton = 0;
    int cancelMouseButton = 1;
    Ref<Camera> viewCamera;  ///< The main one, when not set.
    Ref<Transform> placedParent;
    bool animateGhost = true;
    float ghostMoveRate = 20;
    float ghostTurnRate = 15;
    AnimationCurve ghostMoveCurve;
    AnimationCurve ghostTurnCurve;
    std::string countKey = DefaultCountKey;
    int defaultCount = 20;
    bool persistCount = true;  ///< Whether placing stores the count. SetCount always does.
    Ref<Text> countLabel;
    KeyCode colorKey = KeyCode::C;
    Ref<Text> colorLabel;
    Ref<Material> defaultVariantMaterial;  ///< While no variant is chosen.
    std::vector<PlacementColorVariant> colorVariants;
    bool debugDraw = false;
    bool debugDrawNormals = true;

    Event<> onBeginPlacement;
    Event<> onCancelPlacement;
    Event<> onPlaced;
    Event<> onConfirmFailed;
    Event<> onRotate;
    Event<> onGhostValid;  ///< These two at every report of the ghost, changed or not.
    Event<> onGhostInvalid;
    Event<> onCountChanged;
    Event<> onNoCount;
    Event<> onColorVariantChanged;

    Event<BuildMode> PlacingChanged;
    Event<Ref<PlaceableDefinition>, Vector3, Quaternion> Placed;
    Event<Ref<PlaceableDefinition>, std::string> PlacementFailed;  ///< With a reason for the player to read.
    Event<> PlacementCancelled;
    Event<SurfaceKind> SurfaceKindChanged;
    Event<int> CountChanged;
    Event<std::string, Color> ColorVariantChanged;

    static void Describe(Schema<GridPlacementManager>& schema);
    /// Null, with a warning, when the scene has none.
    static Ref<GridPlacementManager> Instance();

    // The mode: grid_placement_manager.cpp.
    BuildMode Mode() const { return mode; }
    bool IsPlacing() const { return mode == BuildMode::Placing; }
    Ref<PlaceableDefinition> CurrentDefinition() const { return currentDefinition; }
    Ref<PlacementGhost> Ghost() const { return ghost; }
    void BeginPlacement(Ref<PlaceableDefinition> definition);
    void CancelPlacement(bool notify);
    /// False when nothing was placed; nothing is spent then. Spending the last piece ends the mode.
    bool ConfirmPlacement();
    void RotateClockwise();
    void RotateCounterClockwise();

    // The ghost and its aim: grid_placement_manager_preview.cpp.
    Vector3 CurrentNormal() const { return currentNormal; }
    SurfaceKind CurrentSurfaceKind() const { return GridMath::SurfaceKindOf(currentNormal); }
    bool OnSurfaceLayer() const { return onSurfaceLayer; }
    bool RequireSurfaceLayer() const { return requireSurfaceLayer; }
    float CellSize() const { return cellSize; }
    Vector3 SnapToGrid(Vector3 point) const { return GridMath::Snap(point, cellSize); }
    void ConfigureGhostAnimation(bool animate, float moveRate, float turnRate);
    void SetGhostCurves(AnimationCurve move, AnimationCurve turn);
    void SetRequireSurfaceLayer(bool value) { requireSurfaceLayer = value; }
    void SetSurfaceLayers(LayerMask layers) { surfaceLayers = layers; }

    // The count: grid_placement_manager_count.cpp.
    int Count() const;
    bool HasCount() const { return Count() > 0; }
    void SetCount(int count);
    /// Does nothing for 0 or less.
    void AddCount(int amount);
    /// Without a manager it adds to what is stored under the default key.
    static void AddCountStatic(int amount);
    bool TrySpendCount(int amount);
    void DecrementCount();
    void SaveCount();
    void ReloadCount();
    void RestoreDefaultCount() { SetCount(defaultCount); }
    /// Forgets the stored count.
    void ResetCount();
    void SetCountKey(std::string key, bool reload);
    void RefreshCountLabel();

    // The colours: grid_placement_manager_colors.cpp.
    Ref<Material> CurrentVariantMaterial() const;
    std::string CurrentVariantName() const;
    Color GetCurrentVariantColor() const;
    /// After the last comes none.
    void CycleColorVariant();
    /// -1 is none.
    void SetColorVariant(int index);
    void ClearColorVariant() { SetColorVariant(-1); }
    void RefreshColorLabel();

private:
    /// Where the player points.
    struct Aim {
        Vector3 position;  ///< On the grid.
        Vector3 normal = Vector3::Up;
        bool onSurfaceLayer = false;
    };

    void Awake() override;
    void Update() override;
    void HandleInput();
    void SetMode(BuildMode newMode);
    void ReportNoCount(Ref<PlaceableDefinition> definition);
    bool Refuse(const std::string& reason);
    void SpawnPlaced();
    Routine PopIn(Ref<Transform> target);
    Routine RefreshGhostNextStep();

    void CreateGhost();
    void DestroyGhost();
    void ApplyGhostSettings();
    void OnGhostValidityChanged(bool valid) { (valid ? onGhostValid : onGhostInvalid).Invoke(); }
    void UpdatePreview();
    Ray AimRay() const;
    std::optional<Aim> FindAim(const Ray& ray);
    /// Nothing when the ray does not reach the plane.
    std::optional<Vector3> GroundPlanePoint(const Ray& ray) const;
    void DrawDebugLines(const Ray& ray, bool usable);
    void DrawDebugLine(Vector3 from, Vector3 along, Color color);
    void ClearDebugLines();

    void AnnounceCount();
    const PlacementColorVariant* CurrentVariant() const;

    BuildMode mode = BuildMode::Idle;
    Ref<PlaceableDefinition> currentDefinition;
    Ref<PlacementGhost> ghost;
    Vector3 lastPreviewPosition;
    Vector3 currentNormal = Vector3::Up;
    bool onSurfaceLayer = false;
    mutable int countCache = -1;  ///< Negative until it is loaded.
    int colorVariantIndex = -1;
    std::vector<Ref<GameObject>> debugLines;
};

}  // namespace cw
