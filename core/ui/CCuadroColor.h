#pragma once

#include <QWidget>

#include <cstdint>

/// A colour swatch. Call update() after changing its fields. Clicks go through it to the dialog.
class CCuadroColor : public QWidget {
public:
    explicit CCuadroColor(QWidget* parent = nullptr);

    std::int32_t color = 7; ///< A colour index when `esACI`, else 0x00BBGGRR.
    bool esACI = true;

protected:
    void paintEvent(QPaintEvent* event) override;
};
