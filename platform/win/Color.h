#pragma once

#include <QColor>

#include <cstdint>

/// A colour as the settings hold it: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>(red | green << 8 | blue << 16);
}

inline QColor toQColor(COLORREF color)
{
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

inline COLORREF toColorRef(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}
