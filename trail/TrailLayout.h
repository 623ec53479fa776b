/*
 * Maps each field of the four stored records to a fixed byte offset, which the library's reading
 * and writing code in trail/TrailFile.cpp depends on. Each table pairs offsets with members and
 * gives the record's full size, padding included. The lists of a trail are in no table: its track
 * points and way points follow it in the file as records of their own. A changed offset or size
 * would therefore misplace what is read from existing files, and the checks at the end stop the
 * build when a size no longer agrees.
 */
#pragma once

// The bytes of the trail records in a ".trl" file. Files in use depend on every offset here.

#include "trail/TrailRecords.h"
#include "platform/base/ByteLayout.h"

// clang-format off
template <>
struct ByteLayout<_SENDAROCONFIGURACION> {
    using R = _SENDAROCONFIGURACION;
    static constexpr std::size_t size = 544;
    static constexpr std::tuple fields{
        fieldAt(0, &R::reservado0),
        fieldAt(512, &R::indiceRutaActiva),
        fieldAt(516, &R::zoomMapa),
        fieldAt(520, &R::latitudMapa),
        fieldAt(528, &R::longitudMapa),
        fieldAt(536, &R::enPies),
        fieldAt(537, &R::forzarHuso),
        fieldAt(538, &R::huso),
        fieldAt(540, &R::reservado1),
    };
};

// The photo slots take the 10240 bytes from 3180 to 13420, so a change to their number or length
// would move every field after them. Of the flags here, readTrails() resets only seleccionada
// after reading.
template <>
struct ByteLayout<_RUTA32> {
    using R = _RUTA32;
    static constexpr std::size_t size = 13464;
    static constexpr std::tuple fields{
        fieldAt(0, &R::numero),
        fieldAt(4, &R::nombre),
        fieldAt(516, &R::usuario),
        fieldAt(1028, &R::descripcion),
        fieldAt(2028, &R::dificultad),
        fieldAt(2032, &R::actividad),
        fieldAt(2036, &R::localizacion),
        fieldAt(2548, &R::fechaGrabacion),
        fieldAt(2608, &R::fechaSubida),
        fieldAt(2668, &R::url),
        fieldAt(3180, &R::fotos),
        fieldAt(13420, &R::fotoActiva),
        fieldAt(13424, &R::huso),
        fieldAt(13428, &R::id),
        fieldAt(13432, &R::marcada),
        fieldAt(13436, &R::reservado0),
        fieldAt(13440, &R::seleccionada),
        fieldAt(13444, &R::reservado1),
        fieldAt(13448, &R::marcaEdicion),
        fieldAt(13456, &R::reservado2),
    };
};

// Longitude comes before latitude here, the reverse of the configuration record. The date and time
// texts have 60 bytes each, 56 to 116 and 116 to 176. readTrails() resets seleccionado and
// reservado0 after reading, but their bytes must keep their place.
template <>
struct ByteLayout<_TRACKPOINT32> {
    using R = _TRACKPOINT32;
    static constexpr std::size_t size = 216;
    static constexpr std::tuple fields{
        fieldAt(0, &R::numero),
        fieldAt(8, &R::x),
        fieldAt(16, &R::y),
        fieldAt(24, &R::zMDT),
        fieldAt(32, &R::longitud),
        fieldAt(40, &R::latitud),
        fieldAt(48, &R::zGPS),
        fieldAt(56, &R::fecha),
        fieldAt(116, &R::hora),
        fieldAt(176, &R::seleccionado),
        fieldAt(177, &R::reservado0),
        fieldAt(180, &R::id),
        fieldAt(184, &R::marcado),
        fieldAt(188, &R::orden),
        fieldAt(192, &R::reservado1),
        fieldAt(196, &R::reservado2),
        fieldAt(200, &R::reservado3),
        fieldAt(208, &R::reservado4),
    };
};

// The photo slots take 5120 bytes, half of what a trail has. fotoActiva is a 32-bit number at
// 6152, so four bytes of padding follow it before x at 6160.
template <>
struct ByteLayout<_WAYPOINT32> {
    using R = _WAYPOINT32;
    static constexpr std::size_t size = 6880;
    static constexpr std::tuple fields{
        fieldAt(0, &R::numero),
        fieldAt(4, &R::pictograma),
        fieldAt(8, &R::nombre),
        fieldAt(520, &R::descripcion),
        fieldAt(1032, &R::fotos),
        fieldAt(6152, &R::fotoActiva),
        fieldAt(6160, &R::x),
        fieldAt(6168, &R::y),
        fieldAt(6176, &R::zMDT),
        fieldAt(6184, &R::longitud),
        fieldAt(6192, &R::latitud),
        fieldAt(6200, &R::zGPS),
        fieldAt(6208, &R::url),
        fieldAt(6720, &R::fecha),
        fieldAt(6780, &R::hora),
        fieldAt(6840, &R::seleccionado),
        fieldAt(6841, &R::reservado0),
        fieldAt(6844, &R::id),
        fieldAt(6848, &R::marcado),
        fieldAt(6852, &R::reservado1),
        fieldAt(6856, &R::reservado2),
        fieldAt(6860, &R::reservado3),
        fieldAt(6864, &R::reservado4),
        fieldAt(6872, &R::reservado5),
    };
};
// clang-format on

static_assert(storedSize<_SENDAROCONFIGURACION> == 544 && ByteCodec<_SENDAROCONFIGURACION>::hasOnlyPadding);
static_assert(storedSize<_RUTA32> == 13464 && ByteCodec<_RUTA32>::hasOnlyPadding);
static_assert(storedSize<_TRACKPOINT32> == 216 && ByteCodec<_TRACKPOINT32>::hasOnlyPadding);
static_assert(storedSize<_WAYPOINT32> == 6880 && ByteCodec<_WAYPOINT32>::hasOnlyPadding);
