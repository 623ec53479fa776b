#pragma once

// The records that hold all trail data. Each comes in two forms: the stored form (`..32`), which is the data
// that a trail file keeps, and the list record, which adds its place in a list. TrailLayout.h gives the
// bytes.
//
// `x` and `y` are UTM metres in the zone of the owning trail; longitude and latitude are WGS84 degrees.
// The `reservado` fields have no meaning here and are carried through copies and files unchanged.

#include "core/base/CFechaHora.h"
#include "core/base/LinkedList.h"
#include "core/base/RecordArena.h"
#include "trail/PointList.h"
#include "platform/base/FixedText.h"

#include <array>
#include <cstdint>
#include <span>

/// The path of a photo's thumbnail. In an array of slots the first empty one ends the list.
using PhotoSlot = FixedText<256>;

/// The number of slots before the first empty one.
int usedSlots(std::span<const PhotoSlot> photos);

struct _TRACKPOINT32 {
    std::int32_t numero = 0;
    double x = 0.0;
    double y = 0.0;
    double zMDT = 0.0; ///< From the terrain model; 0 when not taken, -1, -2 or -3 where the model has none.
    double longitud = 0.0;
    double latitud = 0.0;
    double zGPS = 0.0; ///< As recorded; 0 means unknown.
    DateTimeText fecha;
    DateTimeText hora;
    bool seleccionado = false; ///< Its row is selected in the grid.
    std::uint8_t reservado0 = 0;
    std::int32_t id = 0;    ///< Unique in its list; see PointList before changing it.
    bool marcado = false;   ///< Takes part in the next operation.
    std::int32_t orden = 0; ///< 1-based position in the polyline the trail was built from.
    std::uint8_t reservado1 = 1;
    std::int32_t reservado2 = 0;
    std::uint8_t reservado3 = 0;
    double reservado4 = 0.0;

    bool operator==(const _TRACKPOINT32&) const = default;
};

struct _WAYPOINT32 {
    std::int32_t numero = 0;
    std::int32_t pictograma = 33; ///< Index into `tipoWaypoints`; unchecked when read from a file.
    FixedText<256> nombre;
    FixedText<256> descripcion;
    std::array<PhotoSlot, 10> fotos;
    std::int32_t fotoActiva = 0; ///< Index into `fotos`; unchecked when read from a file.
    double x = 0.0;
    double y = 0.0;
    double zMDT = 0.0;
    double longitud = 0.0;
    double latitud = 0.0;
    double zGPS = 0.0;
    FixedText<256> url;
    DateTimeText fecha;
    DateTimeText hora;
    bool seleccionado = false;
    std::uint8_t reservado0 = 0;
    std::int32_t id = 0; ///< Unique in its list; see PointList before changing it.
    bool marcado = false;
    std::int32_t reservado1 = 0;
    std::uint8_t reservado2 = 1;
    std::int32_t reservado3 = 0;
    std::uint8_t reservado4 = 0;
    double reservado5 = 0.0;

    bool operator==(const _WAYPOINT32&) const = default;
};

struct _RUTA32 {
    std::int32_t numero = 0;
    FixedText<256> nombre;
    FixedText<256> usuario;
    FixedText<500> descripcion;
    std::int32_t dificultad = 0; ///< Index into `rutaLevel`; unchecked when read from a file.
    std::int32_t actividad = 1;  ///< Index into `activity`; unchecked when read from a file.
    FixedText<256> localizacion;
    DateTimeText fechaGrabacion;
    DateTimeText fechaSubida;
    FixedText<256> url;
    std::array<PhotoSlot, 20> fotos;
    std::int32_t fotoActiva = 0; ///< Index into `fotos`; unchecked when read from a file.
    std::int16_t huso = 0;       ///< UTM zone of all its points.
    std::int32_t id = 0;         ///< Unique in the library; also names the trail's terrain-model file.
    bool marcada = false;        ///< Takes part in the next operation.
    std::int32_t reservado0 = 0;
    bool seleccionada = false; ///< Its row is selected in the grid; the map draws only these.
    std::int32_t reservado1 = 0;
    bool marcaEdicion = false; ///< Scratch mark while a map edition is committed.
    double reservado2 = 0.0;

    bool operator==(const _RUTA32&) const = default;
};

/// One recorded position of a trail. A copy is not linked.
struct _TRACKPOINT : _TRACKPOINT32, ListLinks<_TRACKPOINT>, ArenaRecord {
    _TRACKPOINT& operator*=(const _TRACKPOINT32& stored);
};

/// A named point of a trail. A copy is not linked.
struct _WAYPOINT : _WAYPOINT32, ListLinks<_WAYPOINT> {
    _WAYPOINT& operator*=(const _WAYPOINT32& stored);
};

/// A trail, which owns its points. Copying leaves links and points where they are.
struct _RUTA : _RUTA32, ListLinks<_RUTA> {
    PointList<_TRACKPOINT> trackPoints;
    PointList<_WAYPOINT> wayPoints;

    _RUTA() = default;
    _RUTA(const _RUTA& other) : _RUTA32(other), ListLinks() {}
    _RUTA& operator=(const _RUTA& other) { return *this *= other; }
    _RUTA& operator*=(const _RUTA32& stored);
};

/// The header of a trail file: what belongs to the whole set of trails.
struct _SENDAROCONFIGURACION {
    FixedNarrowText<512> reservado0;
    std::int32_t indiceRutaActiva = 0;
    std::int32_t zoomMapa = -1; ///< -1: no view was saved.
    double latitudMapa = 40.0;
    double longitudMapa = -3.0;
    bool enPies = false;     ///< Lengths and elevations are shown in feet.
    bool forzarHuso = false; ///< New trails take `huso` instead of the zone of their first point.
    std::int16_t huso = 30;
    std::uint8_t reservado1 = 0;

    void InicializaConfigSendaro() { *this = {}; }
    bool operator==(const _SENDAROCONFIGURACION&) const = default;
};
