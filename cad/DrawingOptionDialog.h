#pragma once

#include "core/ui/OptionDialog.h"

/// What the dialogs of the drawing commands share: the layer boxes with their "Layer..." and "Colour..."
/// buttons, the Z scale, and the layouts that several of them have.
class DrawingOptionDialog : public OptionDialog {
protected:
    /// The options of a command that draws on one layer.
    struct LayerOptions {
        SettingText& capa;
        ColourIndex& color;
        bool& borrar;
        bool& zoom;
        double& escalaZ;
    };

    /// Those of a command that draws trails, which may also lie level at an elevation.
    struct TrailOptions {
        LayerOptions capa;
        double& cota2D;
        bool& en3D;
    };

    /// The texts of a terrain-model dialog with one layer.
    struct TerrainTexts {
        QString caption;
        QString borrar;
        QString capa;
        QString color = "Colour...";
    };

    DrawingOptionDialog(DialogTemplate dialogTemplate, std::vector<OptionField> fields, QWidget* parent);

    /// A layer name, read on OK up to 254 units. While the box is enabled, OK refuses a name that no layer
    /// may have, for the command would draw on another layer.
    static OptionField layer(int id, SettingText& setting);

    /// "Layer...": the box's text becomes the setting, upper-cased unless `asTyped`, and opens the layer
    /// picker; the first layer chosen there replaces both. The box then has the focus.
    static OptionField layerButton(int buttonId, int editId, SettingText& setting, bool asTyped = false);

    /// "Colour...": the index picked in the colour-index picker, whichever button closes it.
    static OptionField colour(int buttonId, ColourIndex& setting, std::optional<int> swatchId = {});

    /// A scale that is not greater than 0 becomes 1.0.
    static OptionField zScale(int id, double& setting);

    /// The two trail dialogs, which carry the program's icon.
    static DialogTemplate trailTemplate(int id, const QString& caption);
    static std::vector<OptionField> trailFields(const TrailOptions& options);

    /// The terrain-model dialogs of one layer. The layer's label is narrower when `narrowLabel`.
    static DialogTemplate terrainTemplate(int id, const TerrainTexts& texts, bool narrowLabel);
    static std::vector<OptionField> terrainFields(const LayerOptions& options);
};
