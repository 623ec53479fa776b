#pragma once

#include "platform/grid/GridDocumentLayout.h"

#include <QByteArray>

#include <optional>

/// The pages as an XPS document: an OPC package of fixed pages whose texts are glyphs of the fonts it
/// carries, each font an obfuscated part of its own. Nothing when a font may not be embedded or the package
/// cannot be made.
std::optional<QByteArray> gridXpsPackage(const std::vector<GridDocumentPage>& pages,
                                         const GridDocumentFonts& fonts);
