#pragma once

#include "platform/math/color.h"
#include "platform/rendering/image_effect.h"

namespace cw {

class Material;

/// Makes a camera's picture look like an old monitor on a weak radio link. Changes show in the next frame drawn.
class RetroScreenEffectBase : public ImageEffect {
public:
    /// Exists while the effect is enabled, unless its shader is missing; the picture then passes unchanged.
    std::unique_ptr<Material> material;
    float paramA = 5;     ///< Bits kept of each colour channel.
    float paramB = 0.9f;  ///< Signal strength: 1 is a clean picture, 0 only static.
    float paramC = 640;   ///< Width of the monitor, in its own pixels.
    float paramD = 480;   ///< Its height.
    float paramE = 1;     ///< Depth of the scan lines.
    float paramF = 1;     ///< How much the corners darken.
    float paramG = 1;     ///< How far rows slip sideways, in the monitor's pixels.
    bool toggleA = true;  ///< Coarse pixels.
    bool toggleB = true;  ///< Dithering.
    bool toggleC = true;  ///< Scan lines.

    RetroScreenEffectBase();
    ~RetroScreenEffectBase() override;
    static void Describe(Schema<RetroScreenEffectBase>& schema);

    void OnRenderImage(const RenderImage& source, RenderImage& destination) override;

protected:
    virtual std::string_view ShaderName() const = 0;
    virtual void FeedMaterial();

private:
    void OnEnable() override { EnsureMaterial(); }
    void Start() override { EnsureMaterial(); }
    void OnDisable() override;
    void EnsureMaterial();
};

/// The look through tinted glass.
class RetroScreenEffect final : public RetroScreenEffectBase {
public:
    Color tint = Color::White;

    static void Describe(Schema<RetroScreenEffect>& schema);

private:
    std::string_view ShaderName() const override { return "effects/retro_screen"; }
    void FeedMaterial() override;
};

/// The look in the picture's own colours, with switches for the interface to wire.
class RetroScreenEffectLite final : public RetroScreenEffectBase {
public:
    static void Describe(Schema<RetroScreenEffectLite>& schema);

    void SetToggleA(bool on) { toggleA = on; }
    void SetToggleB(bool on) { toggleB = on; }
    void SetToggleC(bool on) { toggleC = on; }

private:
    std::string_view ShaderName() const override { return "effects/retro_screen_lite"; }
};

}  // namespace cw
