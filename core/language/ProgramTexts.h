#pragma once

#include "platform/base/FixedText.h"

#include <array>

/// Translated names, indexed by a code that the trail records store. Codes come from files: check the range.
template <std::size_t N>
using NameTable = std::array<FixedText<64>, N>;

extern NameTable<73> activity;      ///< By `_RUTA::actividad`; the last one is "Unspecified".
extern NameTable<5> rutaLevel;      ///< By `_RUTA::dificultad`.
extern NameTable<34> tipoWaypoints; ///< By `_WAYPOINT::pictograma`; the last one is "Unspecified".

/// Fills the three tables, which are empty until then, and gives the grid its interface texts, all in the
/// loaded language. A name longer than 63 units is cut.
void TraducirTextosPrograma();
