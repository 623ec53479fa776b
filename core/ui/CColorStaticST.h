#pragma once

#include "platform/win/Color.h"

#include <QLabel>

/// A static text with its own text and background colours, at first those of the dialogs.
class CColorStaticST : public QLabel {
public:
    /// Stands for the colour that the dialogs have.
    static constexpr COLORREF kSystemColor = static_cast<COLORREF>(-1);

    explicit CColorStaticST(QWidget* parent = nullptr);

    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);

private:
    void setColor(QPalette::ColorRole role, COLORREF color);
};
