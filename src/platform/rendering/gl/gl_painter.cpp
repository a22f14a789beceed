/*
 * Feeds meshes, full-screen passes and overlays to OpenGL through three vertex arrays. The
 * constructor fixes the layouts that never change; only a mesh's own attributes are set again for
 * each batch. Instances are uploaded once by SetInstances, and each batch then picks its range of
 * them, so that call must come before DrawMeshes. Overlays bring their own vertices, program and
 * blending, and switch off afterwards what the other draws must not inherit.
 */
#include "platform/rendering/gl/gl_painter.h"

#include "platform/rendering/gl/gl_program.h"
#include "platform/rendering/gl/gl_state.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/shader.h"
#include "platform/scene/node.h"

namespace cw {
namespace {

/// A mesh's attributes take the locations of their own numbers, up to here.
constexpr int FirstInstanceLocation = 11;
// The first binding after those of the mesh's streams.
constexpr int InstanceBinding = Mesh::StreamCount;
constexpr int ClipEdges = 4;

}  // namespace

GlPainter::GlPainter()
{
    // Hands the record over as vectors of four floats: the third one, i = 2, gets location 13 and
    // offset 32. DrawInstance must therefore consist of such vectors without gaps.
    for (int i = 0; i < static_cast<int>(sizeof(DrawInstance) / sizeof(Vector4)); ++i)
        SetVertexAttribute(meshInputs, FirstInstanceLocation + i, InstanceBinding, 4, i * sizeof(Vector4));
    // Filling a stream buffer again keeps its name, so this link is made only once.
    glVertexArrayVertexBuffer(meshInputs.Name(), InstanceBinding, instanceBuffer.Name(), 0, sizeof(DrawInstance));
    // Moves on by one record per instance instead of per vertex.
    glVertexArrayBindingDivisor(meshInputs.Name(), InstanceBinding, 1);

    SetVertexAttribute(overlayInputs, 0, 0, 2, offsetof(OverlayVertex, position));
    SetVertexAttribute(overlayInputs, 1, 0, 2, offsetof(OverlayVertex, uv));
    SetVertexAttribute(overlayInputs, 2, 0, 4, offsetof(OverlayVertex, color));
    SetVertexAttribute(overlayInputs, 3, 0, 4, offsetof(OverlayVertex, shapePoint));
    SetVertexAttribute(overlayInputs, 4, 0, 4, offsetof(OverlayVertex, radius));
    glVertexArrayVertexBuffer(overlayInputs.Name(), 0, overlayVertices.Name(), 0, sizeof(OverlayVertex));
    glVertexArrayElementBuffer(overlayInputs.Name(), overlayIndices.Name());
}

void GlPainter::SetInstances(std::span<const DrawInstance> instances)
{
    instanceBuffer.Fill(instances);
}

void GlPainter::DrawMeshes(const DrawBatch& batch)
{
    BindMesh(batch.style);
    const int indexCount = batch.style.mesh->IndexBuffer(batch.style.subMesh)->Count();
    // A mirrored transform turns the winding round, so the front face is turned too; otherwise
    // culling would remove the wrong side.
    glFrontFace(batch.style.mirrored ? GL_CCW : GL_CW);
    // With a first instance of 10 and a count of 3, the shader is fed records 10 to 12.
    glDrawElementsInstancedBaseInstance(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.instanceCount,
                                        batch.firstInstance);
    ++drawCalls;
    // 36 indices drawn for 10 instances count as 120 triangles.
    triangles += indexCount / 3 * batch.instanceCount;
}

void GlPainter::BindMesh(const DrawBatch::Style& style)
{
    const Mesh& mesh = *style.mesh;
    for (int stream = 0; stream < Mesh::StreamCount; ++stream) {
        // A style may replace the mesh's first stream with a buffer of its own; the layout is
        // still the mesh's.
        const GraphicsBuffer* buffer =
            stream == 0 && style.firstStream ? style.firstStream : mesh.VertexBuffer(stream).get();
        glVertexArrayVertexBuffer(meshInputs.Name(), stream, buffer ? GlBuffer::NameOf(*buffer) : 0, 0,
                                  mesh.VertexStride(stream));
    }
    glVertexArrayElementBuffer(meshInputs.Name(), GlBuffer::NameOf(*mesh.IndexBuffer(style.subMesh)));

    for (int location = 0; location < FirstInstanceLocation; ++location) {
        const auto attribute = static_cast<VertexAttribute>(location);
        if (const int floats = mesh.AttributeDimension(attribute)) {
            SetVertexAttribute(meshInputs, location, Mesh::StreamOf(attribute), floats,
                               mesh.AttributeOffset(attribute));
            continue;
        }
        const float fallback = attribute == VertexAttribute::Color ? 1 : 0;
        // All meshes share this vertex array, so an attribute that the last mesh enabled must be
        // disabled here. The shader then reads a constant: white for a colour, straight up for a
        // normal, zeros for the rest.
        glDisableVertexArrayAttrib(meshInputs.Name(), location);
        glVertexAttrib3f(location, fallback, attribute == VertexAttribute::Normal ? 1 : fallback, fallback);
    }
    glBindVertexArray(meshInputs.Name());
}

void GlPainter::DrawFullScreen()
{
    // The core profile demands a vertex array even for a draw without inputs. The vertex shader
    // has to derive the three corners from the vertex number.
    glBindVertexArray(noInputs.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

void GlPainter::DrawOverlay(const Overlay& overlay, const Matrix4x4& toClip)
{
    if (overlay.indices.empty())
        return;
    overlayVertices.Fill(std::span(overlay.vertices));
    overlayIndices.Fill(std::span(overlay.indices));
    glBindVertexArray(overlayInputs.Name());
    // Surfaces can hide a world overlay, while a screen overlay ignores depth. The blend call
    // below must come after this one, as it replaces the blending set here.
    ApplyRenderState(
        {.sourceBlend = BlendFactor::SourceAlpha,
         .destinationBlend = BlendFactor::OneMinusSourceAlpha,
         .depthTest = overlay.space == Overlay::Space::World ? CompareFunction::LessEqual : CompareFunction::Always,
         .depthWrite = false,
         .cull = CullMode::Off});

    // Overlays have smooth edges already. Clearing the alpha under them keeps the edge filter from blurring them.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    // Lettering lies flat on its sign, and must win against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the overlay towards the camera.
    glPolygonOffset(-1, -4);
    for (const OverlayBatch& batch : overlay.batches)
        DrawOverlayBatch(batch, toClip);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlPainter::DrawOverlayBatch(const OverlayBatch& batch, const Matrix4x4& toClip)
{
    static const PropertyId canvasToClip{"canvasToClip"}, clipRect{"clipRect"}, image{"image"};
    // The distance field flag counts only for a batch that has a texture.
    const char* variant = !batch.texture ? "" : batch.distanceField ? "#define DISTANCE_FIELD\n" : "#define TEXTURED\n";
    GlProgram& program = GlProgram::Of(RequiredShader("internal/overlay"), {}, variant);
    if (!program)
        return;
    program.Use();
    program.Set(canvasToClip, toClip);
    program.Set(image, batch.texture);
    // Some drivers clip by the shader's distances even while they are disabled, so there is always a rectangle.
    constexpr Rect everywhere{-1e6f, -1e6f, 2e6f, 2e6f};
    const Rect clip = batch.clip.value_or(everywhere);
    // A Color serves as a plain vector of four here: the lowest corner, then the highest.
    program.Set(clipRect, Color{clip.x, clip.y, clip.Max().x, clip.Max().y});
    for (int edge = 0; edge < ClipEdges; ++edge)
        glEnable(GL_CLIP_DISTANCE0 + edge);

    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* firstIndex = reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t));
    // The offset is in bytes, so a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, firstIndex);
    ++drawCalls;
    // The mesh shaders need not write clip distances, and would be clipped by undefined values if
    // these stayed on.
    for (int edge = 0; edge < ClipEdges; ++edge)
        glDisable(GL_CLIP_DISTANCE0 + edge);
}

Shader& RequiredShader(std::string_view name)
{
    const Ref<Shader> shader = Shader::Find(name);
    // Missing content throws, whereas a shader that does not compile is only logged and its draws
    // are skipped.
    if (!shader)
        throw DataError(Format("The shader {} is missing", name));
    return *shader;
}

}  // namespace cw
