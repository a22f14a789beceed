#pragma once

#include "platform/rendering/keyword_set.h"
#include "platform/rendering/property_block.h"
#include "platform/rendering/render_state.h"

#include <memory>

namespace cw {

class Shader;

/// How a surface is drawn. Changing a shared material changes every renderer that uses it, for the rest of the run.
/// Materials that differ only in colour, emission and gloss are drawn together.
class Material final : public Asset {
public:
    /// The properties that stand for the fields `color` and `emissionColor`.
    static inline const PropertyId ColorId{"color"}, EmissionColorId{"emissionColor"};
    /// While it is on, the surface glows with `emissionColor`.
    static inline const PropertyId EmissionKeyword{"EMISSION"};

    Ref<Shader> shader;  ///< Null for the ordinary lit one.
    Color color = Color::White;
    Color emissionColor = Color::Black;
    float gloss = 0.25f;  ///< Strength of the sun's highlight, 0..1.
    int renderQueue = RenderQueue::Opaque;
    RenderState state;
    /// For a material that a component appends to a renderer's list and takes off again. The renderer never replaces
    /// it by a copy, nor hands it on when its object is copied.
    bool isAddedPass = false;

    Material() = default;
    explicit Material(Ref<Shader> shader) : shader(shader) {}
    static void Describe(Schema<Material>& schema);
    /// Has the same name.
    std::unique_ptr<Material> Copy() const;

    /// Blends by the colour's alpha, writes no depth, and moves to the transparent queue.
    void MakeTransparent();

    bool HasProperty(PropertyId id) const;
    /// 0 for a property that was never set.
    float GetFloat(PropertyId id) const { return properties.Get<float>(id); }
    /// Black for a property that was never set.
    Color GetColor(PropertyId id) const;
    void SetFloat(PropertyId id, float value) { properties.Set(id, value); }
    void SetColor(PropertyId id, Color value);
    /// Null for none.
    void SetMainTexture(Ref<Texture> texture);
    /// Everything set that is not a field.
    const PropertyBlock& Properties() const { return properties; }

    void SetKeyword(PropertyId keyword, bool on);
    void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const;
    /// The keywords that pick the shader's variant: all but the emission keyword.
    const KeywordSet& VariantKeywords() const { return keywords; }

    /// Whether one draw call can serve both.
    bool BatchesWith(const Material& other) const;

private:
    friend class Renderer;

    PropertyBlock properties;
    KeywordSet keywords;
    bool emits = false;
    ObjectId copiedFor = 0;  ///< The renderer that owns this copy.

    std::vector<std::string> authoredKeywords;
    Ref<Texture> authoredTexture;
    bool emissionOff = false;

    void ApplyAuthoredFields();
};

}  // namespace cw
