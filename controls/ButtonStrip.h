#pragma once

#include "controls/ToolStripPictures.h"

#include <QToolButton>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

/// A strip of picture buttons without texts on a white background. The buttons stand in flow order, left to
/// right and onto a new row where the strip ends, and the user moves one to another place by dragging it
/// onto the button whose place it takes; a drag is no click.
///
/// A checkable button does not change its check when it is clicked: its owner sets it, after it has heard of
/// the click.
class ButtonStrip : public QWidget {
public:
    /// The buttons in the order in which they stand now.
    const std::vector<QToolButton*>& buttonsInOrder() const { return order_; }

protected:
    /// A click on a button calls `clicked` with the button's code.
    ButtonStrip(std::function<void(int code)> clicked, QWidget* parent);

    struct ButtonEntry {
        QToolButton*& button; ///< set to the new button
        int code;
        QString toolTip;
        const char* picture; ///< its resource name
        QSize size;
    };

    /// New buttons at the end of the strip, each with its picture scaled to `pictureSize` and centred (a
    /// picture larger than the button shows its middle).
    void addButtons(std::initializer_list<ButtonEntry> entries, const ToolStripPictureSource& pictures,
                    QSize pictureSize);

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    /// Puts the dragged button in the place of the one under `point`, or last when `point` is on the strip
    /// but on no button.
    void drop(QToolButton& dragged, QPoint point);

    std::function<void(int code)> clicked_;
    std::vector<QToolButton*> order_;
    QToolButton* pressed_ = nullptr;
    QPoint pressedAt_;
    bool dragging_ = false;
};
