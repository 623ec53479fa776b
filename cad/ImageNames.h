#pragma once

// The names under which pictures enter the drawing. A picture already in the drawing shows whatever its file
// holds, and a definition that the drawing already has is used as it is; so a new picture never takes the
// file or the definition name of an older one, which would change what the older images show.

#include <QString>

/// A file for a new picture of the map at `zoom` in `folder` that does not exist yet:
/// "<name>_Z<zoom>_<n>.jpg" with the first such n from 1.
QString nuevoFicheroImagenMapa(const QString& folder, const QString& name, int zoom);

/// An image definition name that the drawing's image dictionary does not have yet: `base` followed by the
/// first number from 1 that makes one.
QString nombreDefinicionLibre(const QString& base);
