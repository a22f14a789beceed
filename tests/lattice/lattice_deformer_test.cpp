/*
 * Checks how a deformer swaps a renderer's mesh for a copy of its own, when it replaces that copy,
 * and how it handles meshes that lack data and settings stored in an older form. The tests run
 * without graphics and look at mesh identity, vertex layout, warnings and errors. Disabling the
 * deformer has to put the source mesh back.
 */
#include "lattice/deformers/deformed_mesh_baker.h"
#include "lattice/deformers/lattice_deformer_base.h"
#include "platform/assets/resources.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/primitives.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LatticeDeformer : public GameTest {
protected:
    // The fields go inside the component's braces, so an empty string gives a deformer with
    // default settings.
    Ref<LatticeDeformerBase> AddBox(std::string_view fields)
    {
        return game.Add<LatticeDeformerBase>(
            Format("- {{name: Box, mesh: box, components: {{MeshFilterLatticeDeformer: {{{}}}}}}}", fields));
    }
};

TEST_F(LatticeDeformer, ShowsAPrivateCopyWhileEnabledAndRebuildsOnlyForARealChange)
{
    const auto deformer = AddBox("attributeMode: TexCoordOutput");
    const auto renderer = deformer->GetComponent<MeshRenderer>();
    const Ref<Mesh> box = Resources::Load<Mesh>("box"), copy = renderer->mesh;
    EXPECT_NE(copy, box);
    // The extra channel goes into the copy; the shared box asset must not gain it.
    EXPECT_THAT(box->UVs(3), testing::IsEmpty());
    EXPECT_EQ(deformer->VertexLayout().GetTexCoordOffset(3), 8);

    // Channel 3 is already set, so the copy is kept. A different value destroys the copy, and
    // channel 3 leaves the layout, which -1 reports.
    deformer->SetUvChannel(3);
    EXPECT_EQ(renderer->mesh, copy);
    deformer->SetUvChannel(8);
    EXPECT_FALSE(copy);
    EXPECT_EQ(deformer->VertexLayout().GetTexCoordOffset(3), -1);
    game.Step();
    // Without bindings nothing moves, so the bake returns the source's vertices.
    EXPECT_EQ(DeformedMeshBaker::BakeMesh(*deformer)->Vertices(), box->Vertices());

    deformer->SetEnabled(false);
    EXPECT_EQ(renderer->mesh, box);
    // A disabled deformer has no copy to bake from: the result is null and an error is logged.
    EXPECT_FALSE(DeformedMeshBaker::BakeMesh(*deformer));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be baked")));
}

TEST_F(LatticeDeformer, CopesWithMeshesThatLackWhatItNeeds)
{
    const auto deformer = AddBox("attributeMode: TexCoordOutput");
    const auto renderer = deformer->GetComponent<MeshRenderer>();
    const auto mesh = Primitives::Quad();
    // Stretch is measured along the tangents. Without them the deformer falls back to positions,
    // warns once and writes no channel.
    mesh->SetTangents({});
    deformer->SetSourceMesh(*mesh);
    EXPECT_EQ(deformer->EffectiveAttributeMode(), DeformerAttributeMode::PositionsOnly);
    EXPECT_THAT(renderer->mesh->UVs(3), testing::IsEmpty());
    EXPECT_THAT(game.warnings, ElementsAre(HasSubstr("stretch")));

    // An unreadable source cannot be copied. The renderer is left without a mesh and the error
    // comes once, but disabling still restores the source.
    mesh->isReadable = false;
    deformer->Rebuild();
    game.Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not readable")));
    EXPECT_FALSE(renderer->mesh);
    deformer->SetEnabled(false);
    EXPECT_EQ(renderer->mesh, mesh.get());

    EXPECT_FALSE(
        game.Add<LatticeDeformerBase>("- {name: Bare, components: {MeshFilterLatticeDeformer: {}}}")->IsReady());
    EXPECT_THAT(game.warnings.back(), HasSubstr("no mesh"));
}

TEST_F(LatticeDeformer, MigratesOlderDataOnceAndLeavesTheRestAlone)
{
    using enum LatticeInterpolation;
    const auto interpolations = [](LatticeDeformerBase& deformer) {
        std::vector<LatticeInterpolation> all;
        for (const LatticeBinding& binding : deformer.Bindings())
            all.push_back(binding.interpolation);
        return all;
    };
    // An old value wins over a new one beside it: the third binding says Cubic, but its legacy 0
    // makes it Smooth. Legacy 1 becomes Cubic, and a legacy channel also switches the output on.
    const auto deformer = AddBox(R"(legacyUvChannel: 5, bindings: [{interpolation: Linear}, {legacyInterpolation: 1},
        {interpolation: Cubic, legacyInterpolation: 0, influence: {mask: {source: VertexColor, texture: coin}}}])");
    EXPECT_EQ(deformer->UvChannel(), 5);
    EXPECT_EQ(deformer->AttributeMode(), DeformerAttributeMode::TexCoordOutput);
    EXPECT_THAT(interpolations(*deformer), ElementsAre(Linear, Cubic, Smooth));
    // Channel 9 is out of range and gives 3.
    EXPECT_EQ(AddBox("legacyUvChannel: 9")->UvChannel(), 3);

    // Values edited after the migration must survive copying. Were the old fields applied again,
    // the copy would return to channel 5 and Cubic.
    deformer->SetUvChannel(2);
    deformer->Bindings()[1].interpolation = Linear;
    const auto copy = Instantiate(deformer->gameObject)->GetComponent<LatticeDeformerBase>();
    EXPECT_EQ(copy->UvChannel(), 2);
    EXPECT_THAT(interpolations(*copy), ElementsAre(Linear, Linear, Smooth));
    // The mask takes its weight from vertex colour, so the texture named with it is dropped.
    EXPECT_FALSE(copy->Bindings()[2].influence.mask.texture);
}

}  // namespace
}  // namespace cw
