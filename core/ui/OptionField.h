#pragma once

#include "core/settings/SettingTypes.h"
#include "core/ui/NumberRange.h"

#include <QPoint>
#include <QStringList>

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

class Dialog;

/// One row of an OptionDialog's table: how one control shows and changes one setting. Any step may be empty.
struct OptionField {
    int id;

    /// Fills the control and connects its clicks, after the dialog has been translated.
    std::function<void(Dialog&)> open{};

    /// On OK: stores the control's value, or leaves the setting alone and returns the translated reason.
    std::function<std::optional<QString>(Dialog&)> store{};

    /// The left button was pressed on the control's rectangle. For controls that let clicks through.
    std::function<void(Dialog&)> press{};
};

/// The kinds of field. Each keeps a reference to its setting, which has to outlive the dialog. Texts are
/// given as the program's literals and translated when shown, unless stated otherwise.
namespace Field {

// Stored on OK. A number is read from the start of the text, and a text without one is 0. A value outside
// `range` is refused with `refusal`, or with "Value invalid..." when that is empty.

OptionField integer(int id, std::int32_t& setting, NumberRange range = {}, const QString& refusal = {});
OptionField real(int id, double& setting, int decimals, NumberRange range = {}, const QString& refusal = {});

/// Never refuses: stores `substitute` for a value outside `range`.
OptionField realOr(int id, double& setting, int decimals, NumberRange range, double substitute);

/// The text is cut to `maxLength` units.
OptionField text(int id, SettingText& setting, std::size_t maxLength = SettingText::capacity);

/// A drop-down list with the items of the template. The setting is the selected index, -1 for none.
OptionField choice(int id, std::int32_t& setting);

/// The same with the index kept as decimal text, and with `items` that are already translated.
OptionField choiceAsText(int id, SettingText& setting, const QStringList& items);

/// The setting of a check box, which the records hold as a bool or as an integer.
struct Flag {
    template <std::integral T>
    Flag(T& setting) : get([&setting] { return setting != T{}; }), set([&setting](bool on) { setting = on; })
    {
    }

    std::function<bool()> get;
    std::function<void(bool)> set;
};

OptionField check(int id, const Flag& setting);

// Stored at once, and so kept after Cancel.

/// The controls that a check box makes available.
struct Dependants {
    std::vector<int> whileChecked{};
    std::vector<int> whileUnchecked{};
};

OptionField liveCheck(int id, const Flag& setting, const Dependants& dependants = {});

/// Turns the static `id` into a swatch that opens the colour dialog, even while disabled. `onShown` hears
/// the colour when the dialog opens and after every change, for a preview.
OptionField swatch(int id, RgbValue& setting, const std::function<void(RgbValue)>& onShown = {});

/// A button that replaces a colour index by what `pick` makes of it, with a swatch if the dialog has one.
OptionField colourIndex(int buttonId, ColourIndex& setting,
                        const std::function<ColourIndex(ColourIndex)>& pick,
                        std::optional<int> swatchId = {});

/// A static that shows a folder, and the button that opens the folder chooser with `title`.
OptionField folder(int id, int buttonId, SettingText& setting, const QString& title);

/// A button that does something of the dialog's own.
OptionField button(int id, const std::function<void(Dialog&)>& action);

} // namespace Field
