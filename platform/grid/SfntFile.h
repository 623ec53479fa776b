#pragma once

#include <QByteArray>

class QRawFont;

/// The font file of a font as loaded, put together again from its tables: what a document that embeds the
/// font holds. Empty when the font has neither TrueType nor CFF outlines.
QByteArray sfntFileOf(const QRawFont& font);

/// Whether the font's maker allows it to be embedded in a document (the embedding bits of its OS/2 table).
bool sfntAllowsEmbedding(const QByteArray& file);
