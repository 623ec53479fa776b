#pragma once

#include "tests/support/HostTest.h"

/// A drawing with every kind of entity, between (0, 0) and (200, 100).
class SampleDrawing : public HostTest {
protected:
    void drawSample();

    QTemporaryDir folder;

private:
    void drawPicture();
    void drawPolylines();
};
