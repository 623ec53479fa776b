#include "platform/win/DialogTemplate.h"

#include "platform/win/SortedListBox.h"
#include "platform/win/WinConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

Qt::Alignment alignmentOf(unsigned style)
{
    const Qt::Alignment vertical = style & ControlStyle::MultiLine ? Qt::AlignTop : Qt::AlignVCenter;
    if (style & ControlStyle::Centered)
        return vertical | Qt::AlignHCenter;
    return vertical | (style & ControlStyle::RightAligned ? Qt::AlignRight : Qt::AlignLeft);
}

QWidget* createStatic(const ControlTemplate& control, QWidget* dialog)
{
    auto* label = new QLabel(dialog);
    // Statics show file and trail names, which must never be taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(control.text);
    label->setAlignment(alignmentOf(control.style));
    label->setWordWrap(control.style & ControlStyle::MultiLine);
    if (control.style & ControlStyle::Sunken)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget* createButton(const ControlTemplate& control, QWidget* dialog)
{
    auto* button = new QPushButton(control.text, dialog);
    button->setDefault(control.id == IDOK);
    return button;
}

QWidget* createGroupBox(const ControlTemplate& control, QWidget* dialog)
{
    auto* box = new QGroupBox(control.text, dialog);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
    return box;
}

QWidget* createDropDownList(const ControlTemplate& control, QWidget* dialog)
{
    auto* list = new QComboBox(dialog);
    list->addItems(control.items);
    return list;
}

QWidget* createListBox(const ControlTemplate& control, QWidget* dialog)
{
    auto* list = new SortedListBox(dialog);
    for (const QString& item : control.items)
        list->AddString(item);
    return list;
}

QWidget* createWidget(const ControlTemplate& control, QWidget* dialog)
{
    switch (control.kind) {
    case ControlKind::Static:
        return createStatic(control, dialog);
    case ControlKind::Edit:
        return new QLineEdit(control.text, dialog);
    case ControlKind::CheckBox:
        return new QCheckBox(control.text, dialog);
    case ControlKind::Button:
        return createButton(control, dialog);
    case ControlKind::GroupBox:
        return createGroupBox(control, dialog);
    case ControlKind::DropDownList:
        return createDropDownList(control, dialog);
    case ControlKind::ListBox:
        return createListBox(control, dialog);
    }
    Q_UNREACHABLE();
}

} // namespace

QRect dialogUnitsToPixels(const QRect& place, const QFont& font)
{
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const QFontMetricsF metrics(font);
    const double across = metrics.horizontalAdvance(letters) / static_cast<double>(letters.size()) / 4;
    const double down = metrics.height() / 8;

    // Edges are rounded, not sizes, so that controls that touch or line up in the template still do.
    const int left = qRound(place.x() * across);
    const int top = qRound(place.y() * down);
    return {left, top, qRound((place.x() + place.width()) * across) - left,
            qRound((place.y() + place.height()) * down) - top};
}

QWidget& createControl(const ControlTemplate& control, QWidget& dialog)
{
    QWidget* widget = createWidget(control, &dialog);
    widget->setGeometry(dialogUnitsToPixels(control.place, dialog.font()));
    widget->setHidden(control.style & ControlStyle::Hidden);
    return *widget;
}
