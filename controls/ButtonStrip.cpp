/*
 * Lays picture buttons out in rows and lets the user reorder them by dragging. order_ holds the
 * sequence: addButtons appends to it, layOut places the buttons by it, and drop rearranges it and
 * lays out again. The strip filters its buttons' mouse events, and a press, its moves and its
 * release share pressed_, pressedAt_ and dragging_ to tell a drag from a click. Plain clicks reach
 * clicked_ with the button's code.
 */
#include "controls/ButtonStrip.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

/// Between the buttons and around them, in pixels.
constexpr int kGap = 1;

/// A button whose check only its owner changes.
class StripButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // Qt calls this when the button is clicked and would toggle a checkable button here; the empty
    // body leaves the check as it was.
    void nextCheckState() override {}
};

} // namespace

ButtonStrip::ButtonStrip(std::function<void(int code)> clicked, QWidget* parent)
    : QWidget(parent), clicked_(std::move(clicked))
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void ButtonStrip::addButtons(std::initializer_list<ButtonEntry> entries,
                             const ToolStripPictureSource& pictures, QSize pictureSize)
{
    for (const ButtonEntry& entry : entries) {
        auto* button = new StripButton(this);
        button->setFixedSize(entry.size);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(pictureSize);
        // A missing picture leaves the button blank.
        const QPixmap picture = pictures(entry.picture);
        if (!picture.isNull())
            button->setIcon(
                QIcon(picture.scaled(pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        button->setToolTip(entry.toolTip);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, code = entry.code] { clicked_(code); });
        // The mouse events go to the button and not to the strip, so a drag can be followed only
        // through this filter.
        button->installEventFilter(this);
        order_.push_back(button);
        // The entry is const but its member is a reference, so this writes the caller's own
        // pointer.
        entry.button = button;
    }
    layOut();
}

void ButtonStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void ButtonStrip::layOut()
{
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (QToolButton* button : order_) {
        const QSize size = button->size();
        // The first test keeps a button wider than the strip from leaving an empty row before it.
        // In a strip 100 wide, buttons of 30 stand at 1, 32 and 63; the fourth would need 94 + 30
        // + 1 and wraps.
        if (x > kGap && x + size.width() + kGap > width()) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        button->move(x, y);
        x += size.width() + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
}

bool ButtonStrip::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || std::ranges::find(order_, button) == order_.end())
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<QMouseEvent&>(*event);
        if (press.button() == Qt::LeftButton) {
            pressed_ = button;
            pressedAt_ = press.globalPosition().toPoint();
            dragging_ = false;
        }
        // The button gets the press as well, so it looks pressed and a plain click still works.
        return false;
    }
    case QEvent::MouseMove: {
        const auto& move = static_cast<QMouseEvent&>(*event);
        if (pressed_ != button || !(move.buttons() & Qt::LeftButton))
            return false;
        // Movement below the platform's drag distance still counts as a click, so a slightly
        // unsteady hand does not reorder the strip.
        if (!dragging_ && (move.globalPosition().toPoint() - pressedAt_).manhattanLength() >=
                              QApplication::startDragDistance()) {
            dragging_ = true;
            button->setDown(false);
            button->setCursor(Qt::ClosedHandCursor);
        }
        // While it is dragged the button does not look pressed, and its release is no click.
        return dragging_;
    }
    case QEvent::MouseButtonRelease: {
        const auto& release = static_cast<QMouseEvent&>(*event);
        if (pressed_ != button || release.button() != Qt::LeftButton)
            return false;
        pressed_ = nullptr;
        if (!dragging_)
            return false;
        dragging_ = false;
        button->unsetCursor();
        drop(*button, mapFromGlobal(release.globalPosition().toPoint()));
        return true;
    }
    default:
        return false;
    }
}

void ButtonStrip::drop(QToolButton& dragged, QPoint point)
{
    if (!rect().contains(point))
        return;
    const auto target = std::ranges::find_if(
        order_, [&](const QToolButton* button) { return button->geometry().contains(point); });
    const auto from = std::ranges::find(order_, &dragged);
    // The dragged button is itself in the list, so there is a last element to fall back on.
    const auto to = target == order_.end() ? order_.end() - 1 : target;
    // The buttons between the two places shift by one. In A B C D, A dropped on C gives B C A D,
    // and D dropped on B gives A D B C; a button dropped on itself stays.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
    layOut();
}
