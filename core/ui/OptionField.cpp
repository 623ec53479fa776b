/*
 * Builds the rows of an option dialog's table out of closures that capture ids and options by
 * value but the setting by reference, so they work on the live setting long after the factory has
 * returned. Plain fields fill their control in the open step and write back in the store step.
 * Live check boxes, swatches, colour indexes and folders write as soon as the user acts, so they
 * have no store step.
 */
#include "core/ui/OptionField.h"

#include "core/language/LeeString.h"
#include "core/ui/CCuadroColor.h"
#include "core/ui/DameDirectorio.h"
#include "platform/base/NumberText.h"
#include "platform/win/Dialog.h"
#include "platform/win/UiServices.h"

#include <QComboBox>

namespace {

using Refusal = std::optional<QString>;

/// The `store` step of a field that takes any value.
auto always(std::function<void(Dialog&)> store)
{
    // The empty Refusal tells OK to go on to the next field.
    return [store = std::move(store)](Dialog& dialog) {
        store(dialog);
        return Refusal();
    };
}

template <class Number>
Refusal storeIfInside(Number& setting, Number value, NumberRange range, const QString& refusal)
{
    // An int32 converts to double exactly, so integers are tested without rounding.
    if (!range.contains(value))
        return refusal.isEmpty() ? LeeString(IDS_VALUE_INVALID) : LeeString(refusal);
    setting = value;
    return {};
}

double readReal(const Dialog& dialog, int id)
{
    // Unreadable text becomes 0 and still has to pass the range: under NumberRange::positive() an
    // empty field is refused, or replaced in realOr.
    return parseDouble(dialog.GetDlgItemText(id)).value_or(0.0);
}

void enable(const Dialog& dialog, const Field::Dependants& dependants, bool checked)
{
    for (const int id : dependants.whileChecked)
        dialog.control(id).setEnabled(checked);
    for (const int id : dependants.whileUnchecked)
        dialog.control(id).setEnabled(!checked);
}

void paintSwatch(const Dialog& dialog, int id, std::int32_t color)
{
    // Expects the control to be bound as a CCuadroColor already, which the open steps see to.
    CCuadroColor& swatch = dialog.control<CCuadroColor>(id);
    swatch.color = color;
    swatch.update();
}

void showFolder(Dialog& dialog, int id, const SettingText& folder)
{
    // The placeholder goes to the control only; the setting stays empty.
    dialog.SetDlgItemText(id, folder.empty() ? LeeString("Folder without select...") : folder.toQString());
}

} // namespace

OptionField Field::integer(int id, std::int32_t& setting, NumberRange range, const QString& refusal)
{
    // Capturing the reference parameter by reference binds to the caller's setting itself, so the
    // closure stays valid after this function returns.
    const auto open = [=, &setting](Dialog& dialog) { dialog.SetDlgItemText(id, QString::number(setting)); };
    const auto store = [=, &setting](Dialog& dialog) {
        return storeIfInside(setting, parseInt(dialog.GetDlgItemText(id)).value_or(0), range, refusal);
    };
    return {id, open, store};
}

OptionField Field::real(int id, double& setting, int decimals, NumberRange range, const QString& refusal)
{
    // The rounded text is what OK reads back: with 2 decimals, 1.239 shows as 1.24 and is stored
    // as 1.24 even if the user typed nothing.
    const auto open = [=, &setting](Dialog& dialog) {
        dialog.SetDlgItemText(id, formatText("%.*f", decimals, setting));
    };
    const auto store = [=, &setting](Dialog& dialog) {
        return storeIfInside(setting, readReal(dialog, id), range, refusal);
    };
    return {id, open, store};
}

OptionField Field::realOr(int id, double& setting, int decimals, NumberRange range, double substitute)
{
    const auto store = [=, &setting](Dialog& dialog) {
        const double value = readReal(dialog, id);
        // NaN is never inside a range, so it gives the substitute too.
        setting = range.contains(value) ? value : substitute;
    };
    // Only the open step of `real` is used, so the default range and refusal passed along with it
    // have no effect.
    return {id, real(id, setting, decimals).open, always(store)};
}

OptionField Field::text(int id, SettingText& setting, std::size_t maxLength)
{
    const auto open = [=, &setting](Dialog& dialog) { dialog.SetDlgItemText(id, setting.toQString()); };
    const auto store = [=, &setting](Dialog& dialog) {
        const QString typed = dialog.GetDlgItemText(id);
        // Excess text is dropped without a message, unlike a number out of range.
        setting.assign(cutText(toView(typed), maxLength));
    };
    return {id, open, always(store)};
}

OptionField Field::choice(int id, std::int32_t& setting)
{
    const auto open = [=, &setting](Dialog& dialog) {
        // An index outside the list selects nothing, and OK then stores -1.
        dialog.control<QComboBox>(id).setCurrentIndex(setting);
    };
    const auto store = [=, &setting](Dialog& dialog) {
        setting = dialog.control<QComboBox>(id).currentIndex();
    };
    return {id, open, always(store)};
}

OptionField Field::choiceAsText(int id, SettingText& setting, const QStringList& items)
{
    const auto open = [=, &setting](Dialog& dialog) {
        QComboBox& list = dialog.control<QComboBox>(id);
        // The items must be in the list before one can be selected.
        list.addItems(items);
        list.setCurrentIndex(parseInt(QStringView(setting.view())).value_or(0));
    };
    const auto store = [=, &setting](Dialog& dialog) {
        setting = QString::number(dialog.control<QComboBox>(id).currentIndex());
    };
    return {id, open, always(store)};
}

OptionField Field::check(int id, const Flag& setting)
{
    // Flag is copied here, but its two functions refer to the setting, so the copy still reads and
    // writes the original.
    const auto open = [=](Dialog& dialog) { dialog.CheckDlgButton(id, setting.get()); };
    const auto store = [=](Dialog& dialog) { setting.set(dialog.IsDlgButtonChecked(id)); };
    return {id, open, always(store)};
}

OptionField Field::liveCheck(int id, const Flag& setting, const Dependants& dependants)
{
    const auto open = [=](Dialog& dialog) {
        dialog.CheckDlgButton(id, setting.get());
        // Also done on opening, so that the dependants match the box before the first click.
        enable(dialog, dependants, setting.get());
        dialog.onClick(id, [=, &dialog] {
            setting.set(dialog.IsDlgButtonChecked(id));
            enable(dialog, dependants, setting.get());
        });
    };
    return {id, open};
}

OptionField Field::swatch(int id, RgbValue& setting, const std::function<void(RgbValue)>& onShown)
{
    const auto show = [=, &setting](Dialog& dialog) {
        paintSwatch(dialog, id, static_cast<std::int32_t>(setting));
        if (onShown)
            onShown(setting);
    };
    const auto open = [=](Dialog& dialog) {
        // The setting holds a colour and not an index, so the table lookup is switched off before
        // the first show.
        dialog.bindControl<CCuadroColor>(id).esACI = false;
        show(dialog);
    };
    const auto press = [=, &setting](Dialog& dialog) {
        // Without a chosen colour the setting stays as it was and `onShown` is not called.
        if (const auto chosen = uiServices().chooseColor(setting)) {
            setting = *chosen;
            show(dialog);
        }
    };
    return {.id = id, .open = open, .press = press};
}

OptionField Field::colourIndex(int buttonId, ColourIndex& setting,
                               const std::function<ColourIndex(ColourIndex)>& pick,
                               std::optional<int> swatchId)
{
    const auto open = [=, &setting](Dialog& dialog) {
        // `esACI` keeps its default of true here, so the swatch looks the index up in the colour
        // table.
        if (swatchId)
            dialog.bindControl<CCuadroColor>(*swatchId).color = setting;
        dialog.onClick(buttonId, [=, &setting, &dialog] {
            // The result is stored unconditionally, so `pick` has to return its argument to mean
            // no change.
            setting = pick(setting);
            if (swatchId)
                paintSwatch(dialog, *swatchId, setting);
        });
    };
    return {buttonId, open};
}

OptionField Field::folder(int id, int buttonId, SettingText& setting, const QString& title)
{
    const auto open = [=, &setting](Dialog& dialog) {
        showFolder(dialog, id, setting);
        dialog.onClick(buttonId, [=, &setting, &dialog] {
            // The title is translated here because SeleccionaDirectorio takes it as already
            // translated.
            if (SeleccionaDirectorio(setting, LeeString(title)))
                showFolder(dialog, id, setting);
        });
    };
    return {id, open};
}

OptionField Field::button(int id, const std::function<void(Dialog&)>& action)
{
    return {id, [=](Dialog& dialog) { dialog.onClick(id, [=, &dialog] { action(dialog); }); }};
}
