#pragma once

#include "platform/arx/SelectionSet.h"
#include "terrain/model/CMDTVar.h"

#include <QString>

#include <cstdint>

/// Reads polylines of the current drawing back into polyline records, and erases what lies on a layer before
/// a drawing command draws on it again. Nothing is kept between calls: the caller owns every list it
/// receives, and every selection set, also one that a call made.
class CSeleccion {
public:
    /// `queDato` of polyline records (_CONTORNOS).
    static constexpr std::int32_t kDatoContornos = 1;
    /// `queEntidad` that takes the companion module's contour lines, lightweight polylines and polylines.
    static constexpr std::int32_t kEntidadPolilineas = 2;

    CSeleccion() = default;
    virtual ~CSeleccion() = default;
    Q_DISABLE_COPY_MOVE(CSeleccion)

    /// Replaces `inicio` by a new list: first an empty-named record without points, for the caller to remove,
    /// then a record per polyline of the set, named after its layer, with its vertices as breakline points. A
    /// heavy polyline gives the vertices that undoing its fit would leave, and stays as it is. When the first
    /// word of `seleccion` is 0 the user selects first, into a new set that is then the caller's.
    ///
    /// Returns the number of entities in the set, less those of other types, plus one for each vertex; or -1,
    /// with `inicio` as it was, when the selection, an entity or a record fails, when a polyline has no
    /// vertex, or when anything but polyline records of polylines, without erasing, is asked for.
    std::int32_t DameEntidadesPorSeleccion(LinkedList<_CONTORNOS>& inicio, std::int32_t queDato,
                                           std::int32_t queEntidad, SelectionSetName& seleccion, bool borrar);

    /// Reads a lightweight, 2D, 3D or contour-line polyline into `con`: the layer becomes its name, the plain
    /// vertices are appended (those of a 2D polyline at its elevation) and it takes the polyline's closed
    /// state. False, with `con` untouched, for any other entity; false also when a point cannot be stored,
    /// with what was stored left for the caller to free.
    bool DameContornoSegunPolilinea(_CONTORNOS* con, EntityName polilinea);

    /// Erases every entity of model space on the layer, except those of a locked layer, and returns how many
    /// went: 0 for an empty name and for one that no layer has.
    std::int32_t BorrarCapa(const QString& capa);

    /// Whether a contour line, polyline, lightweight polyline or spline is closed: bit 1 of its group 70.
    /// False for other entities and for a name without data.
    bool EsCerrada(EntityName entidad);

    /// Only its record operations are used; its own lists stay empty.
    CMDTVar listas;
};
