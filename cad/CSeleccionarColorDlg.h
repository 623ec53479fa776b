#pragma once

#include "platform/win/Dialog.h"

#include <QPoint>

#include <cstdint>
#include <optional>

/// Lets the user choose a colour index by clicking one of four palette pictures: the standard colours, the
/// greys, and the even and the odd shades of the 24 hues.
class CSeleccionarColorDlg : public Dialog {
public:
    /// Dialog 20331.
    static constexpr int IDD = 20331;

    /// The ids of the palette pictures.
    enum Paleta { kEstandar = 15051, kGrises = 15052, kTonosPares = 15049, kTonosImpares = 15050 };

    explicit CSeleccionarColorDlg(std::int32_t color, QWidget* pParent = nullptr);

    /// The index under a point of a palette picture; none outside its cells.
    static std::optional<std::int32_t> indiceEn(Paleta paleta, QPoint punto);

    /// The first index, then the last one clicked, whichever button closes the dialog.
    std::int32_t colorElegido;

protected:
    void OnInitDialog() override;

private:
    void mostrar();
};
