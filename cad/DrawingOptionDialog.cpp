/*
 * Builds the layouts and option fields that the drawing commands' dialogs share. A template
 * function places the controls and its matching field function ties the same control ids to the
 * caller's settings, so an id changed in one must change in the other. Fields work on the settings
 * through references, which must stay valid as long as the dialog does.
 */
#include "cad/DrawingOptionDialog.h"

#include "cad/CSeleccionarCapa.h"
#include "cad/CSeleccionarColorDlg.h"
#include "core/language/LeeString.h"
#include "core/ui/ProgramIcon.h"
#include "platform/arx/AcDbLayerTableRecord.h"

namespace {

/// What the layer picker is given: a layer name and its end.
constexpr std::int32_t kRoomForLayers = 255;

} // namespace

DrawingOptionDialog::DrawingOptionDialog(DialogTemplate dialogTemplate, std::vector<OptionField> fields,
                                         QWidget* parent)
    : OptionDialog(std::move(dialogTemplate), std::move(fields), parent)
{
}

OptionField DrawingOptionDialog::layer(int id, SettingText& setting)
{
    // Field::text supplies the base field, and only its store step is replaced. The check comes
    // before the assignment, so a refused name leaves the setting as it was; an empty result means
    // that the name was stored.
    OptionField field = Field::text(id, setting, 254);
    field.store = [id, &setting](Dialog& dialog) -> std::optional<QString> {
        const QString name = QStringView(cutText(toView(dialog.GetDlgItemText(id)), 254)).toString();
        // A disabled box names a layer that the command does not draw on.
        if (dialog.control(id).isEnabled() && !AcDbLayerTableRecord::isValidName(name))
            return LeeString(IDS_VALUE_INVALID);
        setting = name;
        return std::nullopt;
    };
    return field;
}

OptionField DrawingOptionDialog::layerButton(int buttonId, int editId, SettingText& setting, bool asTyped)
{
    // The typed name goes into the setting first, so that the picker can open with it preselected.
    // If the picker is cancelled, the setting keeps that name and the box its text.
    return Field::button(buttonId, [=, &setting](Dialog& dialog) {
        const QString typed = dialog.GetDlgItemText(editId);
        if (asTyped)
            setting.assign(cutText(toView(typed), 254));
        else
            setting = QStringView(cutText(toView(typed), 253)).toString().toUpper();

        // The picker works on a copy because it may return several names joined by commas. From
        // "A,B" only "A" is kept; OK with nothing selected gives an empty text, which clears both
        // the setting and the box.
        QString capas = setting.toQString();
        if (CSeleccionarCapa(capas, kRoomForLayers, &dialog).DoModal() == IDOK) {
            setting = capas.section(u',', 0, 0);
            dialog.SetDlgItemText(editId, setting.toQString());
        }
        dialog.GotoDlgCtrl(editId);
    });
}

OptionField DrawingOptionDialog::colour(int buttonId, ColourIndex& setting, std::optional<int> swatchId)
{
    // With no colour clicked, the picker hands back the index it was given.
    const auto pick = [](ColourIndex index) {
        CSeleccionarColorDlg picker(index);
        picker.DoModal();
        return picker.colorElegido;
    };
    return Field::colourIndex(buttonId, setting, pick, swatchId);
}

OptionField DrawingOptionDialog::zScale(int id, double& setting)
{
    return Field::realOr(id, setting, 3, NumberRange::positive(), 1.0);
}

DialogTemplate DrawingOptionDialog::trailTemplate(int id, const QString& caption)
{
    using enum ControlKind;
    return {id,
            caption,
            {208, 97},
            {{CheckBox, 41203, {4, 4, 92, 12}, "Draw the trails in 3D"},
             {Static, 41308, {100, 4, 68, 12}, "Default 2D elevation"},
             {Edit, 41241, {168, 4, 36, 12}},
             {CheckBox, 41201, {4, 20, 200, 12}, "Delete the trails, in the layer, before to draw"},
             {Static, 41306, {4, 36, 28, 12}, "Layer"},
             {Edit, 41240, {32, 36, 64, 12}},
             {Static, 41307, {100, 36, 16, 12}, "C"},
             {Button, 41151, {120, 36, 40, 12}, "Colour..."},
             {Button, 41150, {164, 36, 40, 12}, "Layer..."},
             {CheckBox, 41202, {4, 52, 124, 12}, "Zoom extents after to draw"},
             {Static, 41309, {136, 52, 40, 12}, "Scale in Z"},
             {Edit, 41242, {176, 52, 28, 12}},
             {Button, IDOK, {50, 76, 50, 14}, "OK"},
             {Button, IDCANCEL, {106, 76, 50, 14}, "Cancel"}},
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

std::vector<OptionField> DrawingOptionDialog::trailFields(const TrailOptions& options)
{
    const LayerOptions& layerOptions = options.capa;
    // Box 41241 and its label 41308 give the elevation of level trails, so they are tied to the 3D
    // check box being off. Static 41307 serves as the colour swatch.
    return {Field::real(41241, options.cota2D, 3),
            Field::check(41201, layerOptions.borrar),
            layer(41240, layerOptions.capa),
            Field::check(41202, layerOptions.zoom),
            zScale(41242, layerOptions.escalaZ),
            Field::liveCheck(41203, options.en3D, {.whileUnchecked = {41241, 41308}}),
            colour(41151, layerOptions.color, 41307),
            layerButton(41150, 41240, layerOptions.capa)};
}

DialogTemplate DrawingOptionDialog::terrainTemplate(int id, const TerrainTexts& texts, bool narrowLabel)
{
    using enum ControlKind;
    // The layer button starts at right() + 5, and right() is left + width - 1. The narrow label
    // gives 116 + 60 - 1 + 5 = 180, the wide one 128 + 52 - 1 + 5 = 184; there the button, 40
    // wide, ends at 224, where the colour button begins.
    const QRect edit = narrowLabel ? QRect(116, 24, 60, 12) : QRect(128, 24, 52, 12);
    return {id,
            texts.caption,
            {272, 84},
            {{CheckBox, 41201, {8, 8, 256, 12}, texts.borrar},
             {Edit, 41240, edit},
             {Button, 41150, {edit.right() + 5, 24, 40, 12}, "Layer..."},
             {Button, 41151, {224, 24, 40, 12}, texts.color},
             {CheckBox, 41202, {8, 40, 136, 12}, "Zoom extents after to draw"},
             {Static, 41306, {180, 40, 44, 12}, "Scale in Z"},
             {Edit, 41241, {224, 40, 40, 12}},
             {Button, IDOK, {80, 64, 50, 14}, "Draw"},
             {Button, IDCANCEL, {140, 64, 50, 14}, "Cancel"},
             {Static, 41307, {8, 24, edit.left() - 8, 12}, texts.capa}}};
}

std::vector<OptionField> DrawingOptionDialog::terrainFields(const LayerOptions& options)
{
    // Two ids differ from the trail dialogs: 41241 is the Z scale here, not the elevation, and
    // 41307 is the layer's label, so the colour button gets no swatch.
    return {Field::check(41201, options.borrar), layer(41240, options.capa),
            Field::check(41202, options.zoom),   zScale(41241, options.escalaZ),
            colour(41151, options.color),        layerButton(41150, 41240, options.capa)};
}
