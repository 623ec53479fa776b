#pragma once

#include <QRect>
#include <QStringList>

#include <vector>

class QFont;
class QWidget;

enum class ControlKind {
    Static,       ///< QLabel. Also the placeholder of a control of another class: see Dialog::bindControl().
    Edit,         ///< QLineEdit
    CheckBox,     ///< QCheckBox
    Button,       ///< QPushButton
    GroupBox,     ///< QGroupBox. Only a frame: the controls inside it are the dialog's, like all others.
    DropDownList, ///< QComboBox
    ListBox,      ///< SortedListBox: several items may be selected.
};

/// Or-ed together in ControlTemplate::style. All but `Hidden` are for statics, which are otherwise one
/// line of text at the left, centred vertically.
namespace ControlStyle {
inline constexpr unsigned Hidden = 0x01;
inline constexpr unsigned Centered = 0x02;
inline constexpr unsigned RightAligned = 0x04;
inline constexpr unsigned MultiLine = 0x08;
inline constexpr unsigned Sunken = 0x10;
} // namespace ControlStyle

struct ControlTemplate {
    ControlKind kind;
    int id;
    QRect place; ///< x, y, width and height in dialog units.
    QString text{};
    unsigned style = 0;
    QStringList items{}; ///< Of a drop-down list or a list box.
};

/// An entry of a menu bar or of a popup: a command with its text and id, a separator, or a popup with its
/// text and entries. What follows a tab in a command's text stands at the right, as the hint of a key that
/// someone else handles: a menu has no keys of its own.
struct MenuItemTemplate {
    /// A separator.
    MenuItemTemplate() = default;
    MenuItemTemplate(QString commandText, int commandId) : text(std::move(commandText)), id(commandId) {}
    MenuItemTemplate(QString popupText, std::vector<MenuItemTemplate> popupItems)
        : text(std::move(popupText)), items(std::move(popupItems))
    {
    }

    bool isSeparator() const { return text.isEmpty() && items.empty(); }
    bool isPopup() const { return !items.empty(); }

    QString text;
    int id = 0; ///< Of a command.
    std::vector<MenuItemTemplate> items;
};

enum class DialogFrame {
    Fixed,
    Resizable,   ///< With minimise and maximise boxes.
    Captionless, ///< A raised border only; the window does not take the focus.
};

struct DialogTemplate {
    int id;
    QString caption;
    QSize size;                            ///< Of the client area, in dialog units.
    std::vector<ControlTemplate> controls; ///< In tab order.
    DialogFrame frame = DialogFrame::Fixed;
    int icon = 0; ///< The resource id of the window's icon (see ResourceIcons.h); 0 for none.
    /// The popups of the menu bar above the client area; none for a window without a menu.
    std::vector<MenuItemTemplate> menu{};
};

/// Dialog units grow with the font: a quarter of its average letter across, an eighth of its height down.
QRect dialogUnitsToPixels(const QRect& place, const QFont& font);

/// A new child of `dialog`, which owns it.
QWidget& createControl(const ControlTemplate& control, QWidget& dialog);
