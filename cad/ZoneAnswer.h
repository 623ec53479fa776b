#pragma once

// The zone of a drawing in UTM, asked for before it is read back: the drawing holds no zone of its own.

#include <QStringView>

#include <cstdint>
#include <optional>

/// The zone that the user's answer names: a whole number from 1 to 60, blanks around it allowed. None for
/// any other answer, the empty one included.
std::optional<std::int16_t> husoRespondido(QStringView respuesta);
