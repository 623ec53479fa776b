#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// A page of a grid's document export, in points from its top left corner, as both document formats draw it.

struct GridDocumentFill {
    QRectF rect;
    QColor color;
    /// With it, a vertical gradient from `color` at the top to this at the bottom.
    std::optional<QColor> bottomColor;
};

struct GridDocumentLine {
    QPointF from, to;
    QColor color;
    double width;
};

/// One line of text: its glyphs, one for each character, placed one after the other.
struct GridDocumentText {
    QPointF origin; ///< where the first glyph starts, on the base line
    bool bold;
    QColor color;
    QString text;
    std::vector<quint32> glyphs;
    std::vector<double> advances;
};

/// Drawn in this order: the fills, the lines over them, the texts over both.
struct GridDocumentPage {
    std::vector<GridDocumentFill> fills;
    std::vector<GridDocumentLine> lines;
    std::vector<GridDocumentText> texts;
};
