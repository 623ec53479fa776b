#include "cad/CSeleccion.h"

#include "core/language/LeeString.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDb2dPolyline.h"
#include "platform/arx/AcDbPolyline.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/DataList.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/UserInput.h"

namespace {

constexpr QStringView kCurvaDeNivel = u"CURVADENIVEL";
constexpr QStringView kPolilineaLigera = u"LWPOLYLINE";
constexpr QStringView kPolilinea = u"POLYLINE";

QString typeOf(const DataList& datos)
{
    return findGroup<QString>(datos, 0).value_or(QString());
}

bool closedByFlags(const DataList& datos)
{
    const QString tipo = typeOf(datos);
    if (tipo != kCurvaDeNivel && tipo != kPolilinea && tipo != kPolilineaLigera && tipo != u"SPLINE")
        return false;
    // The other bits tell fitting, 3D and linetype generation, which leave a closed polyline closed.
    return findGroup<int>(datos, 70).value_or(0) & kPolylineClosed;
}

/// Appends the vertices of a lightweight or contour-line polyline, at its elevation, as breakline points. The
/// number of points, or -1 when one cannot be stored.
int appendLightweightVertices(const DataList& datos, LinkedList<_PUNTOS>& puntos)
{
    const double cota = findGroup<double>(datos, 38).value_or(0.0);
    int cuantos = 0;
    for (const DataItem& item : datos) {
        const auto* vertice = std::get_if<CadPoint>(&item.value);
        if (item.code != 10 || !vertice)
            continue;
        if (!CMDTVar::IncluyeDato(puntos, (*vertice)[0], (*vertice)[1], cota, true))
            return -1;
        ++cuantos;
    }
    return cuantos;
}

/// Appends the vertices of a heavy polyline that `keep` takes; those of a 2D polyline lie at its elevation.
/// The number of points, or -1 when one cannot be stored.
template <class Keep>
int appendHeavyVertices(const HeavyPolyline& pesada, bool rotura, Keep keep, LinkedList<_PUNTOS>& puntos)
{
    const auto* plana = dynamic_cast<const AcDb2dPolyline*>(&pesada);
    int cuantos = 0;
    for (const PolylineVertex& vertex : pesada.vertices) {
        if (!keep(vertex.type))
            continue;
        const CadPoint& p = vertex.position;
        if (!CMDTVar::IncluyeDato(puntos, p[0], p[1], plana ? plana->elevation : p[2], rotura))
            return -1;
        ++cuantos;
    }
    return cuantos;
}

/// The vertices that undoing the fit would leave: a curve or spline fit added the others, and a spline's
/// frame is kept. The polyline is read as it is, for a reader must not change the drawing.
int appendUnfittedVertices(EntityName polilinea, LinkedList<_PUNTOS>& puntos)
{
    const DocumentLock lock;
    const auto* pesada = workingDatabase().openForRead<HeavyPolyline>(acdbGetObjectId(polilinea));
    const auto unfitted = [](VertexType type) {
        return type != VertexType::kCurveFit && type != VertexType::kSplineFit;
    };
    return pesada ? appendHeavyVertices(*pesada, true, unfitted, puntos) : -1;
}

} // namespace

std::int32_t CSeleccion::DameEntidadesPorSeleccion(LinkedList<_CONTORNOS>& inicio, std::int32_t queDato,
                                                   std::int32_t queEntidad, SelectionSetName& seleccion,
                                                   bool borrar)
{
    // The program reads polylines into polyline records and erases nothing; no other call is defined.
    if (queDato != kDatoContornos || queEntidad != kEntidadPolilineas || borrar)
        return -1;

    LinkedList<_CONTORNOS> lista;
    if (!CMDTVar::IncluyeDato(lista, {}, true, false, false))
        return -1;
    const QString etiqueta = LeeString("(CONTORNO):");

    if (seleccion.first == 0) {
        acutPrintf("%s%s ", "\nSeleccciona entidades", qUtf8Printable(etiqueta));
        if (acedSSGet(seleccion) != RTNORM)
            return -1;
    }
    int n = 0;
    if (acedSSLength(seleccion, n) != RTNORM)
        return -1;

    std::int32_t cuenta = n;
    for (int i = 0; i < n; ++i) {
        EntityName nombre;
        if (acedSSName(seleccion, i, nombre) != RTNORM)
            return -1;
        const DataList datos = acdbEntGet(nombre);
        if (datos.empty())
            return -1;
        const QString tipo = typeOf(datos);
        if (tipo != kCurvaDeNivel && tipo != kPolilineaLigera && tipo != kPolilinea) {
            --cuenta;
            continue;
        }

        const QString capa = findGroup<QString>(datos, 8).value_or(QString());
        _CONTORNOS* registro = CMDTVar::IncluyeDato(lista, capa, true, false, false);
        if (!registro)
            return -1;
        const int vertices = tipo == kPolilinea ? appendUnfittedVertices(nombre, registro->inicio)
                                                : appendLightweightVertices(datos, registro->inicio);
        if (vertices <= 0)
            return -1;
        cuenta += vertices;
        registro->cerrado = closedByFlags(datos);
    }
    inicio = std::move(lista);
    return cuenta;
}

bool CSeleccion::DameContornoSegunPolilinea(_CONTORNOS* con, EntityName polilinea)
{
    const DocumentLock lock;
    const auto* entidad = workingDatabase().openForRead<AcDbEntity>(acdbGetObjectId(polilinea));
    // The companion module builds its contour line on the lightweight polyline, so it is read as one.
    const auto* ligera = dynamic_cast<const AcDbPolyline*>(entidad);
    const auto* pesada = dynamic_cast<const HeavyPolyline*>(entidad);
    if (!ligera && !pesada)
        return false;

    con->descripcion = entidad->layer().name();
    if (pesada) {
        con->cerrado = pesada->isClosed();
        const auto plain = [](VertexType type) { return type == VertexType::kSimple; };
        return appendHeavyVertices(*pesada, false, plain, con->inicio) >= 0;
    }
    con->cerrado = ligera->isClosed();
    for (std::size_t i = 0; i < ligera->numVerts(); ++i) {
        const CadPoint2 p = ligera->getPointAt(i);
        if (!CMDTVar::IncluyeDato(con->inicio, p[0], p[1], ligera->elevation))
            return false;
    }
    return true;
}

std::int32_t CSeleccion::BorrarCapa(const QString& capa)
{
    if (capa.isEmpty())
        return 0;
    const DocumentLock lock;
    DrawingDatabase& database = workingDatabase();
    const ObjectId capaId = database.layerTable().find(capa);
    if (!capaId)
        return 0;

    std::int32_t borradas = 0;
    // Erased entities keep their place in model space until the unlock, so the walk goes on undisturbed.
    for (const ObjectId id : database.modelSpace().entities()) {
        // Entities of a locked layer do not open for writing, and stay. Model space holds only entities.
        auto* entidad = static_cast<AcDbEntity*>(database.openForWrite<DrawingObject>(id));
        if (entidad && entidad->layerId() == capaId && entidad->erase())
            ++borradas;
    }
    return borradas;
}

bool CSeleccion::EsCerrada(EntityName entidad)
{
    return closedByFlags(acdbEntGet(entidad));
}
