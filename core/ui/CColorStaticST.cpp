/*
 * Both setters go through setColor, which changes one role of the label's palette and leaves the
 * other alone.
 */
#include "core/ui/CColorStaticST.h"

#include <QApplication>

CColorStaticST::CColorStaticST(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Without this the Window role is not painted, and SetBkColor would show nothing.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CColorStaticST::SetTextColor(COLORREF color)
{
    setColor(QPalette::WindowText, color);
}

void CColorStaticST::SetBkColor(COLORREF color)
{
    setColor(QPalette::Window, color);
}

void CColorStaticST::setColor(QPalette::ColorRole role, COLORREF color)
{
    QPalette colors = palette();
    colors.setColor(role, color == kSystemColor ? QApplication::palette().color(role) : toQColor(color));
    setPalette(colors);
}
