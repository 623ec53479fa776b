#pragma once

#include <QColor>
#include <QFont>

#include <optional>

/// Colours, font and alignment of one part of a grid. What is not set comes from the part beneath it.
struct GridLook {
    std::optional<QColor> BackColor;
    /// With BackColor, a vertical gradient from BackColor at the top to this at the bottom.
    std::optional<QColor> BackColor2;
    std::optional<QColor> ForeColor;
    std::optional<QFont> Font;
    std::optional<Qt::Alignment> TextAlign;

    /// This look with the members that `over` sets taken from `over`.
    GridLook over(const GridLook& over) const
    {
        GridLook merged = *this;
        if (over.BackColor) {
            merged.BackColor = over.BackColor;
            merged.BackColor2 = over.BackColor2;
        }
        if (over.ForeColor)
            merged.ForeColor = over.ForeColor;
        if (over.Font)
            merged.Font = over.Font;
        if (over.TextAlign)
            merged.TextAlign = over.TextAlign;
        return merged;
    }
};
