#pragma once

#include "host/dxf/DxfInput.h"
#include "host/dxf/ParsedDrawing.h"

/// Replaces the working database by the layers and the model space of an ASCII DXF file of any release. It
/// reads all that saveDxf() writes; other entities are left out and counted, other properties are dropped.
/// Throws DxfError, and leaves the database as it was, when the file cannot be read, is no regular file or
/// is too large for this computer's memory.
SkippedEntities openDxf(const QString& path);
