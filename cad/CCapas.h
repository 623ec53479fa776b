#pragma once

#include <QStringList>

#include <cstdint>

/// The layers of the current drawing.
class CCapas {
public:
    CCapas() = default;
    virtual ~CCapas() = default;
    Q_DISABLE_COPY_MOVE(CCapas)

    /// Adds a layer that is on, thawed and unlocked, in a colour index and a linetype (CONTINUOUS when the
    /// drawing has no linetype of that name). False when the layer exists, which keeps all its properties,
    /// and when the name is not one a layer may have.
    bool CrearCapa(const QString& nombre, int color, const QString& tipoLinea);

    /// Replaces `capas` by the names of the drawing's layers in the order of its layer table. RTNORM (5100),
    /// or RTERROR (-5001) with the names read so far.
    std::int16_t CrearListaCapas(QStringList& capas);
};
