#pragma once

#include <QtGlobal>

/// Keeps LINE, ERASE, IMAGE and ZOOM registered while it lives.
class DrawingCommands {
public:
    DrawingCommands();
    ~DrawingCommands();
    Q_DISABLE_COPY_MOVE(DrawingCommands)
};

/// Shows all that is visible, with a little room around it.
void zoomExtents();
