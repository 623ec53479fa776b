#pragma once

#include <QSlider>

class ControlEventReceiver;

/// The vertical bar between the trail grid and the map. Its track bar holds, from 0 to 1000, the share of
/// the bar's height that goes to the map; whenever a mouse button is released on it, after a drag or a plain
/// click, it sends WM_DIVISIONBAR with 0 to `Papa`, which then reads the value.
class DivisionBar : public QWidget {
public:
    explicit DivisionBar(QWidget* parent = nullptr);

    /// Set by the host; not owned.
    ControlEventReceiver* Papa = nullptr;

    /// Minimum at the bottom, maximum at the top.
    QSlider* ultraTrackBar1;
};
