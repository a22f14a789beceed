/*
 * Runs lattice deformation on the GPU and compares the meshes read back with the CPU path or with
 * formulas. The fixture sets up a pillar and a lattice; tests reshape the lattice in world space,
 * step frames so that the work is dispatched, and bake the result. Later tests swap the pillar for
 * a skinned worm, count dispatches and live buffers, and shut the scheduler down and start it
 * again. The deformer and lattice members are shared by the helpers, so whoever replaces one must
 * keep them current.
 */
#include "lattice/cpu/lattice_evaluation.h"
#include "lattice/deformers/deformed_mesh_baker.h"
#include "lattice/deformers/skinned_lattice_deformer.h"
#include "lattice/gpu/lattice_gpu_scheduler.h"
#include "lattice/volume/lattice_index_iterator.h"
#include "platform/assets/resources.h"
#include "platform/math/random.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/primitives.h"
#include "platform/rendering/screen.h"
#include "platform/rendering/skinned_mesh_renderer.h"
#include "platform/rendering/texture.h"
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace cw {
namespace {

using enum LatticeInterpolation;
using Mapping = std::function<Vector3(Vector3)>;

/// A unit pillar at the origin, deformed every frame by a linear lattice twice its size.
class LatticeGpu : public GameTest {
protected:
    Ref<LatticeDeformerBase> deformer;
    Ref<LatticeVolume> lattice;

    void SetUp() override
    {
        // The last test loads this scene by its number, 20, to leave the current one.
        game.AddContent("scenes/20_empty.yaml", "- {name: Nothing}");
        game.StartWithGraphics();
        Screen::SetResolution(160, 90, WindowMode::Windowed);
        deformer = game.Add<LatticeDeformerBase>(R"(
- name: Pillar
  mesh: lattice_pillar
  material: {shader: unlit, color: [0, 0, 0]}
  components: {MeshFilterLatticeDeformer: {updateMode: Always, bindings: [{lattice: /Lattice, interpolation: Linear}]}}
- {name: Lattice, scale: 2, components: {LatticeVolume: {}}}
)");
        lattice = deformer->Bindings()[0].lattice;
    }

    // Starts from the rest positions, so a second call replaces the first shape instead of adding
    // to it. The map works in world space, whatever the volume's own transform.
    static void Reshape(LatticeVolume& volume, const Mapping& map)
    {
        for (LatticeIndexIterator point(volume); point.MoveNext();)
            volume.SetWorldPosition(point.Current(), map(volume.GetRestWorldPosition(point.Current())));
    }

    static Mapping Lift(float metres)
    {
        return [=](Vector3 p) { return p + Vector3::Up * metres; };
    }

    // At least one frame must pass before baking for a change to the lattice to show in the
    // result.
    std::unique_ptr<Mesh> DeformedAfter(int frames)
    {
        game.Step(frames);
        return DeformedMeshBaker::BakeMesh(*deformer);
    }

    /// How far the vertex that is furthest off lies from where `expected` takes its source.
    float WorstError(const Mesh& result, const Mapping& expected) const
    {
        float worst = 0;
        for (int i = 0; i < result.VertexCount(); ++i) {
            const float error =
                Vector3::Distance(result.Vertices()[i], expected(deformer->SourceMesh()->Vertices()[i]));
            // Keeps a NaN once it has appeared: a NaN error fails the comparison and is stored,
            // and the isnan test then holds on to it. A plain maximum could drop it, whereas a NaN
            // result makes the callers' comparisons fail.
            worst = error <= worst || std::isnan(worst) ? worst : error;
        }
        return worst;
    }

    Ref<SkinnedLatticeDeformer> UseWorm()
    {
        Destroy(deformer->gameObject);
        // At 20 across, the lattice reaches 10 each way and holds the worm at x 3 in every pose
        // used here.
        lattice->transform->SetLocalScale(Vector3::One * 20);
        // Replacing the member matters: DeformedAfter and WorstError go on to work with the worm.
        deformer = game.Add<LatticeDeformerBase>(R"(
- name: Worm
  position: [3, 0, 0]
  components:
    SkinnedMeshRenderer: {mesh: lattice_worm, rootBone: Foot, bones: [Foot, Foot/Waist, Foot/Waist/Neck], updateWhenOffscreen: true}
    SkinnedLatticeDeformer: {updateMode: Always, attributeMode: TexCoordOutput}
  children:
    - {name: Foot, children: [{name: Waist, position: [0, 0.7, 0], children: [{name: Neck, position: [0, 0.7, 0]}]}]}
)");
        return deformer.As<SkinnedLatticeDeformer>();
    }
};

TEST_F(LatticeGpu, AgreesWithTheCpuForTwoSkewLatticesInARow)
{
    const auto second =
        game.Add<LatticeVolume>("- {name: Second, position: [2.2, 1.3, 3], rotation: [70, 10, 200], scale: [1, 0.8, "
                                "1.5], components: {LatticeVolume: {resolution: [2, 5, 3]}}}");
    lattice->Rebuild(4, 3, 5);
    lattice->transform->SetPositionAndRotation({2, 1, 3}, Quaternion::Euler(20, 35, -10));
    // Uneven scales and skew rotations on the lattices and the pillar expose a transform applied
    // in the wrong order or space.
    lattice->transform->SetLocalScale({1.2f, 0.9f, 2});
    Transform& pillar = *deformer->transform;
    pillar.SetPositionAndRotation({2.1f, 0.9f, 3.2f}, Quaternion::Euler(0, 50, 15));
    pillar.SetLocalScale({1, 3, 0.7f});
    const auto jitter = [] { return Random::Range(-0.2f, 0.2f); };
    for (const auto& volume : {lattice, second})
        Reshape(*volume, [&](Vector3 p) { return p + Vector3{jitter(), jitter(), jitter()}; });

    for (const auto mode : {DeformerAttributeMode::PositionsOnly, DeformerAttributeMode::NormalsAndTangents}) {
        deformer->SetAttributeMode(mode);
        for (const auto interpolation : {Smooth, Linear, Cubic}) {
            for (const bool extendEdges : {false, true}) {
                // The second lattice gets the opposite edge setting, so each pass runs both edge
                // rules.
                deformer->Bindings() = {{lattice, interpolation, extendEdges}, {second, interpolation, !extendEdges}};
                // Goes from the pillar's space to the world, through the bindings in their order,
                // and back. The second lattice sees points the first has already moved, so the
                // order counts.
                const auto onCpu = [&](Vector3 p) {
                    p = pillar.TransformPoint(p);
                    for (const LatticeBinding& binding : deformer->Bindings())
                        p = LatticeEvaluation::DeformPoint(binding, p);
                    return pillar.InverseTransformPoint(p);
                };
                const auto result = DeformedAfter(2);
                EXPECT_LT(WorstError(*result, onCpu), 1e-4f) << static_cast<int>(interpolation) << extendEdges;
                // Guards against empty agreement: the result must differ from the undeformed
                // source by more than 0.05 somewhere.
                EXPECT_GT(WorstError(*result, Lift(0)), 0.05f);
            }
        }
    }
}

TEST_F(LatticeGpu, MasksWeighEachVertexAndUnreadableOnesCountAsUniform)
{
    // With a lift of one metre, a vertex's rise equals its mask weight.
    Reshape(*lattice, Lift(1));
    Texture greenBelow(1, 2);
    // Fills the lower of two texels with green, which channel 1 reads. The weight fades between
    // the texel centres at y -0.25 and 0.25.
    greenBelow.SetPixels(0, 0, 1, 1, std::array{Pixel{0, 255, 0, 0}});
    using enum LatticeMaskSource;
    const auto half = [](Vector3) { return 0.5f; };
    // Without a source the strength is ignored. A strength above 1 is not clamped: at the pillar's
    // right edge 1 * 2 lifts by two metres. The last four cases name a missing texture, a UV set
    // the mesh lacks or a channel out of range, and count as uniform at the given strength.
    const std::pair<LatticeMask, float (*)(Vector3)> cases[] = {
        {{None, 0, nullptr, 0, 0.5f}, [](Vector3) { return 1.0f; }},
        {{Uniform, 0, nullptr, 0, 0.5f}, half},
        {{VertexColor, 0, nullptr, 0, 0.5f}, [](Vector3 p) { return (p.y + 0.5f) / 2; }},
        {{TexCoord, 0, nullptr, 0, 2}, [](Vector3 p) { return (p.x + 0.5f) * 2; }},
        {{Texture, 0, greenBelow, 1, 0.5f}, [](Vector3 p) { return Mathf::InverseLerp(0.25f, -0.25f, p.y) / 2; }},
        {{Texture, 0, nullptr, 1, 0.5f}, half},
        {{TexCoord, 5, nullptr, 0, 0.5f}, half},
        {{TexCoord, 0, nullptr, 2, 0.5f}, half},
        {{VertexColor, 0, nullptr, -9, 0.5f}, half},
    };
    for (const auto& test : cases) {
        deformer->Bindings()[0].influence.mask = test.first;
        // The tolerance is about one step of an eight-bit colour channel, 1/255 or 0.0039. The
        // streamed difference gives the index of the failing case.
        EXPECT_LT(WorstError(*DeformedAfter(1), [&](Vector3 p) { return Lift(test.second(p))(p); }), 0.004f)
            << &test - cases;
    }
}

TEST_F(LatticeGpu, ASubMeshMovesAloneAndAnIndexOutOfRangeMeansAll)
{
    Reshape(*lattice, Lift(1));
    deformer->SetSourceMesh(Resources::Load<Mesh>("lattice_twins"));
    deformer->Bindings()[0].influence = {LatticeSubMeshMode::OneSubMesh, 1};
    // The second sub-mesh is the twin at positive x; the other must stay where it was.
    EXPECT_LT(WorstError(*DeformedAfter(1), [](Vector3 p) { return Lift(p.x > 0 ? 1 : 0)(p); }), 1e-5f);
    // Both indices lie outside the mesh's two sub-meshes, so the whole mesh moves.
    for (const int index : {-1, 2}) {
        deformer->Bindings()[0].influence.subMeshIndex = index;
        EXPECT_LT(WorstError(*DeformedAfter(1), Lift(1)), 1e-5f);
    }
}

TEST_F(LatticeGpu, TurnsNormalsAndMeasuresStretchWithoutAccumulating)
{
    const auto quad = Primitives::Quad();
    quad->SetTangents(std::vector(4, Vector4{1, 0, 0, -1}));
    deformer->SetSourceMesh(*quad);
    deformer->SetAttributeMode(DeformerAttributeMode::TexCoordOutput);
    // Undeformed, both directions have a stretch of 1.
    EXPECT_THAT(DeformedAfter(1)->UVs(3), testing::Each(Vector3{1, 1, 0}));

    // Along x the surface now runs (1, 0, 0.75), of length 1.25, which normalizes to (0.8, 0,
    // 0.6). The normal is perpendicular to that, and y shrinks to 0.5.
    Reshape(*lattice, [](Vector3 p) { return Vector3{p.x, p.y / 2, p.z + p.x * 0.75f}; });
    // Five frames must give the same as one, since each starts from the source mesh and not from
    // the last result.
    const auto result = DeformedAfter(5);
    EXPECT_THAT(result->Normals(), testing::Each(IsNear(Vector3{0.6f, 0, -0.8f}, 1e-3f)));
    EXPECT_THAT(result->Tangents()[2].Xyz(), IsNear(Vector3{0.8f, 0, 0.6f}, 1e-3f));
    EXPECT_EQ(result->Tangents()[2].w, -1);
    EXPECT_THAT(result->UVs(3), testing::Each(IsNear(Vector3{1.25f, 0.5f, 0}, 1e-3f)));

    // The same lattice applied twice adds 0.75 again: (1, 0, 1.5) has length sqrt(1 + 2.25), and y
    // goes to 0.25.
    deformer->Bindings().push_back(deformer->Bindings()[0]);
    EXPECT_THAT(DeformedAfter(1)->UVs(3), testing::Each(IsNear(Vector3{std::sqrt(3.25f), 0.25f, 0}, 2e-3f)));
    // An impossible channel must not spill into the mesh's ordinary texture coordinates.
    deformer->SetUvChannel(11);
    EXPECT_EQ(DeformedAfter(1)->UVs(0), quad->UVs(0));
    deformer->SetAttributeMode(DeformerAttributeMode::PositionsOnly);
    EXPECT_EQ(DeformedAfter(1)->Normals(), quad->Normals());
}

TEST_F(LatticeGpu, SkipsLatticesThatAreOffFlatOrTooLargeAndAppliesTheRest)
{
    const auto other = Instantiate(lattice->gameObject)->GetComponent<LatticeVolume>();
    deformer->Bindings().insert(deformer->Bindings().begin(), {other, Linear});
    Reshape(*lattice, Lift(0.1f));
    // 16 * 8 * 8 is exactly 1024 points, which is still accepted, so both lifts add up to 0.3.
    other->Rebuild(16, 8, 8);
    Reshape(*other, Lift(0.2f));
    // Rebuilding to another resolution gives new points, which is why the reshaping comes after
    // it.
    EXPECT_LT(WorstError(*DeformedAfter(1), Lift(0.3f)), 1e-5f);

    other->SetEnabled(false);
    EXPECT_LT(WorstError(*DeformedAfter(1), Lift(0.1f)), 1e-5f);
    other->SetEnabled(true);
    // A scale of zero along one axis leaves no inverse, so the lattice is passed over without an
    // error.
    other->transform->SetLocalScale({2, 2, 0});
    EXPECT_LT(WorstError(*DeformedAfter(1), Lift(0.1f)), 1e-5f);
    // The scale is restored first, so that the size alone causes the next skip: 41 * 5 * 5 is
    // 1025, one point over the limit.
    other->transform->SetLocalScale(Vector3::One);
    other->Rebuild(41, 5, 5);
    EXPECT_LT(WorstError(*DeformedAfter(1), Lift(0.1f)), 1e-5f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("1024")));
}

TEST_F(LatticeGpu, UpdateModesDecideWhichFramesDoWorkAndTheResultIsDrawn)
{
    // The counter keeps running, so one frame's work is the difference across a single step.
    const auto dispatchesInAFrame = [&] {
        const int before = Graphics::Stats().dispatches;
        game.Step();
        return Graphics::Stats().dispatches - before;
    };
    deformer->SetUpdateMode(DeformerUpdateMode::WhenVisible);
    EXPECT_EQ(dispatchesInAFrame(), 1) << "a new copy is deformed even unseen";
    // There is no camera yet, so nothing is visible and no work is due.
    EXPECT_EQ(dispatchesInAFrame(), 0);
    game.Add("- {name: Camera, position: [0, 0, -4], components: {Camera: {background: Color, backgroundColor: [1, 1, "
             "1]}}}");
    // The forced update accounts for the first dispatch. The frame after it works because the
    // pillar is in the camera's view.
    deformer->ForceUpdate();
    EXPECT_EQ(dispatchesInAFrame(), 1);
    EXPECT_EQ(dispatchesInAFrame(), 1);

    deformer->SetUpdateMode(DeformerUpdateMode::Manual);
    Reshape(*lattice, Lift(1));
    // In manual mode even a reshaped lattice waits until an update is forced.
    EXPECT_EQ(dispatchesInAFrame(), 0);
    deformer->ForceUpdate();
    EXPECT_EQ(dispatchesInAFrame(), 1);
    const Bitmap frame = game.Screenshot();
    // The drawn pillar spans y 0.5 to 1.5 after the lift, so it is black at 1 and shows the white
    // background at the origin.
    EXPECT_THAT(PixelAt(frame, Vector3::Up), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(frame, Vector3::Zero), IsColor(255, 255, 255));
}

TEST_F(LatticeGpu, ADeformerSleepsWhileNothingDeformsAndWakesWhenTheSchedulerStarts)
{
    LatticeGpuScheduler::Shutdown();
    game.Step(2);
    // With no scheduler to do the work, the deformer goes to sleep after two frames instead of
    // asking again.
    EXPECT_TRUE(deformer->IsAsleep());

    LatticeGpuScheduler::Initialize();
    Reshape(*lattice, Lift(1));
    // Starting the scheduler has to wake it in time for the very next frame.
    EXPECT_LT(WorstError(*DeformedAfter(1), Lift(1)), 1e-5f);
    EXPECT_FALSE(deformer->IsAsleep());
}

TEST_F(LatticeGpu, BendsASkinBeforeAndAfterItsBonesPoseIt)
{
    const auto worm = UseWorm();
    Reshape(*lattice, Lift(1));
    // Bindings bend the mesh before the bones pose it, SkinnedBindings bend the posed result; here
    // both use the same lattice.
    worm->Bindings() = worm->SkinnedBindings() = {{lattice, Linear}};
    worm->transform->Find("Foot/Waist/Neck")->SetLocalEulerAngles({0, 0, -90});
    worm->transform->Find("Foot")->SetLocalEulerAngles({0, 90, 0});
    game.Step(3);

    // Its tip is lifted to 1.6 above the neck, laid over along the turned foot's x, and lifted again.
    const auto result = DeformedMeshBaker::BakeSkinnedMesh(*worm);
    // The baked vertices are relative to the root, so RootMatrix takes them to the world. The neck
    // is at height 1.4 and the second lift makes 2.4, while the foot's quarter turn sends the 1.6
    // towards -z.
    EXPECT_THAT(worm->RootMatrix().MultiplyPoint(result->Vertices().back()), IsNear(Vector3{3, 2.4f, -1.6f}, 1e-4f));
    EXPECT_THAT(result->Normals().back(), IsNear(Vector3::Right, 1e-3f));
    // The bottom vertex turns in place at the foot and is simply lifted twice.
    EXPECT_THAT(result->Vertices().front(), IsNear(Vector3{0, 2, 0}, 1e-4f));

    worm->SetUpdateMode(DeformerUpdateMode::Manual);
    Reshape(*lattice, [](Vector3 p) { return p * 2; });
    game.Step(3);
    // A uniform doubling stretches both directions by two. It is not four, although both binding
    // lists name this lattice.
    EXPECT_THAT(DeformedMeshBaker::BakeSkinnedMesh(*worm)->UVs(3).back(), IsNear(Vector3{2, 2, 0}, 0.01f));

    // No camera sees the worm, so without this flag there is no skinned result to bake: null and
    // one error.
    worm->SkinnedRenderer()->updateWhenOffscreen = false;
    game.Step();
    EXPECT_FALSE(DeformedMeshBaker::BakeSkinnedMesh(*worm));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(LatticeGpu, ABonelessMeshWithBlendShapesIsSkinnedToItsOwnTransform)
{
    const auto worm = UseWorm();
    const auto quad = Primitives::Quad();
    quad->AddBlendShape({"Smile", std::vector(4, Vector3::Up)});
    const auto renderer = worm->SkinnedRenderer();
    // With no bones the renderer gets the object's own transform as its single bone, along with
    // one bind pose.
    renderer->bones.clear();
    renderer->blendShapeWeights = {0.25f};
    worm->SetSourceMesh(*quad);
    Reshape(*lattice, Lift(1));
    worm->SkinnedBindings() = {{lattice, Linear}};
    game.Step(2);
    EXPECT_THAT(renderer->bones, testing::ElementsAre(worm->transform));
    EXPECT_THAT(renderer->mesh->BindPoses(), testing::SizeIs(1));
    // A quarter of the one-metre blend shape and the lattice's lift of 1 make 1.25.
    EXPECT_LT(WorstError(*DeformedMeshBaker::BakeSkinnedMesh(*worm), Lift(1.25f)), 1e-5f);
}

TEST_F(LatticeGpu, DestroyingThingsMidFrameAndLeavingTheSceneFreesEveryBuffer)
{
    const int withPillar = Graphics::Stats().liveBuffers;
    deformer->SetEnabled(false);
    const int withNothing = Graphics::Stats().liveBuffers;
    // Disabling frees the three buffers held for the pillar; the lattice is still there in both
    // counts.
    EXPECT_EQ(withPillar - withNothing, 3);

    deformer->SetEnabled(true);
    deformer->Bindings()[0].influence.subMeshMode = LatticeSubMeshMode::OneSubMesh;
    const auto doomed = Instantiate(deformer->gameObject);
    game.Add("- {name: Camera, position: [0, 0, -6], components: {Camera: {}}}");
    game.Step();
    Graphics::DrawFrame();
    // The copy dies with an update requested but not yet carried out, so the pending work must
    // cope with its owner being gone.
    doomed->GetComponent<LatticeDeformerBase>()->ForceUpdate();
    DestroyImmediate(doomed);
    UseWorm()->SkinnedBindings() = {{lattice, Cubic}};
    game.Step();
    // Here the worm stays, but the lattice it is bound to disappears between the request and the
    // frame.
    deformer->ForceUpdate();
    DestroyImmediate(lattice->gameObject);
    game.Step();
    Graphics::DrawFrame();

    SceneManager::LoadScene(20);
    game.Step();
    Graphics::DrawFrame();
    // Nothing may outlive the scene: the count returns to what it was with the deformer disabled.
    EXPECT_EQ(Graphics::Stats().liveBuffers, withNothing);
}

}  // namespace
}  // namespace cw
