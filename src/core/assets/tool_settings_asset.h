#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/game_object.h"

namespace cw {

/// The settings of a brush that scatters props over a level. The running game does not read it.
class ToolSettingsAsset : public Asset {
public:
    struct Entry {
        Ref<GameObject> target;
        bool enabled = true;

        static void Describe(Schema<Entry>& schema);
    };

    struct KeySetting {
        KeyCode key = KeyCode::None;
        bool enabled = true;

        static void Describe(Schema<KeySetting>& schema);
    };

    std::vector<Ref<GameObject>> legacyObjects;  ///< The older form of `entries`.
    std::vector<Entry> entries;

    int brushShape = 0;
    float brushRadius = 1;
    float minBrushRadius = 0.1f;
    float maxBrushRadius = 20;
    float spacing = 0.4f;
    float maxSpacing = 3;
    float minSpacing = 0.1f;
    int objectsPerStroke = 1;
    int maxObjectsPerStroke = 20;
    int minObjectsPerStroke = 1;
    float heightOffset = 0;
    float maxHeightOffset = 10;
    bool alignToSurface = true;
    float alignmentPercent = 100;
    bool randomTurn = true;
    float maxTilt = 10;
    float minScale = 1;
    float maxScale = 1;
    float minScaleX = 1;
    float maxScaleX = 1;
    float minScaleY = 1;
    float maxScaleY = 1;
    float minScaleZ = 1;
    float maxScaleZ = 1;

    std::vector<Ref<GameObject>> extraObjects;  ///< What the eraser removes besides the entries.
    float eraserRadius = 1;
    float minEraserRadius = 0.1f;
    float maxEraserRadius = 20;

    KeySetting paintKey{KeyCode::P};
    KeySetting eraseKey{KeyCode::LeftControl};
    KeySetting pickKey{KeyCode::I};

    static void Describe(Schema<ToolSettingsAsset>& schema);

    void AddEntry(Ref<GameObject> target) { entries.push_back({target}); }
    /// Turns every legacy object, empty ones too, into an enabled entry.
    void MigrateLegacyObjects();
    /// The entries themselves, valid until the list next changes.
    std::vector<Entry*> GetEnabledEntries();
};

}  // namespace cw
