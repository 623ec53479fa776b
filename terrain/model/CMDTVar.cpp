/*
 * Makes, links and frees the records of a terrain model. The factories hand a lambda to one shared
 * helper, which turns a failed allocation into a command-line message and a null result. Edges get
 * their ends in X order as they are made, and the ordering of a triangle's edges relies on that.
 * Adding a point leaves the header alone, while freeing points of the model's own list clears it.
 */
#include "terrain/model/CMDTVar.h"

#include "platform/arx/CommandLine.h"

namespace {

/// Makes a record, lets `fill` set its fields and links it before `next`.
template <class Record, class Fill>
Record* insertNew(LinkedList<Record>& list, Fill fill, Record* next = nullptr)
{
    try {
        // Members without an initialiser of their own hold indeterminate values here, so `fill`
        // has to set every one of them.
        auto record = std::make_unique_for_overwrite<Record>();
        fill(*record);
        return list.insertBefore(next, std::move(record));
    } catch (const std::bad_alloc&) {
        acutPrintf("\nfalta memoria");
        return nullptr;
    }
}

// Puts first an edge that starts at the westernmost vertex, then the other edge from that vertex,
// then the one opposite. With vertices A, B, C at X 0, 5, 9, the input AB, BC, AC keeps AB in
// front, and the swap below gives AB, AC, BC.
std::array<_LINEAS*, 3> normalised(_LINEAS* e1, _LINEAS* e2, _LINEAS* e3)
{
    std::array edges{e1, e2, e3};
    // The comparisons below read through all three pointers, so an incomplete set goes back in the
    // order given.
    if (!e1 || !e2 || !e3)
        return edges;

    const auto x = [](const _LINEAS* edge) { return edge->p1->punto[kX]; };
    if (x(e1) > x(e2) || x(e1) > x(e3))
        edges = x(e2) <= x(e3) ? std::array{e2, e3, e1} : std::array{e3, e2, e1};
    // Compares the points and not their X, which two different points may share.
    if (edges[1]->p1 != edges[0]->p1)
        std::swap(edges[1], edges[2]);
    return edges;
}

} // namespace

void CMDTVar::InicializarCabecera()
{
    numeroPuntos = 0;
    maximo = minimo = {};
}

void CMDTVar::InicializarTodaLaMemoria()
{
    lineas.clear();
    triangulos.clear();
    // This width describes the triangles just cleared; left standing, it could cut short a search
    // among new ones.
    widestTriangle_.reset();
    puntos.clear();
    lineasRotura.clear();
    contornos.clear();
    curvasNivel.clear();
    InicializarCabecera();
    configuracion.InicializaConfigMDT();
}

_PUNTOS* CMDTVar::InsertarDato(LinkedList<_PUNTOS>& lista, _PUNTOS* antes, const Point3& punto, bool rotura,
                               bool marcado, std::int32_t numero)
{
    const auto fill = [&](_PUNTOS& point) {
        point.punto = punto;
        point.rotura = rotura;
        point.marcado = marcado;
        point.numero = numero;
    };
    return insertNew(lista, fill, antes);
}

_PUNTOS* CMDTVar::IncluyeDato(LinkedList<_PUNTOS>& lista, const Point3& punto, bool rotura, bool marcado,
                              std::int32_t numero)
{
    return InsertarDato(lista, nullptr, punto, rotura, marcado, numero);
}

_PUNTOS* CMDTVar::IncluyeDato(LinkedList<_PUNTOS>& lista, double x, double y, double z, bool rotura,
                              bool marcado, std::int32_t numero)
{
    return InsertarDato(lista, nullptr, {x, y, z}, rotura, marcado, numero);
}

_LINEAS* CMDTVar::IncluyeDato(LinkedList<_LINEAS>& lista, _PUNTOS* p1, _PUNTOS* p2, bool error, bool marcado,
                              _TRIANGULOS* t, std::int32_t numero)
{
    // Both ends must exist. Ends with equal X keep the order given.
    if (p1->punto[kX] > p2->punto[kX])
        std::swap(p1, p2);
    return insertNew(lista, [&](_LINEAS& edge) {
        edge.p1 = p1;
        edge.p2 = p2;
        edge.error = error;
        edge.marcado = marcado;
        edge.t = t;
        edge.numero = numero;
    });
}

_TRIANGULOS* CMDTVar::IncluyeDato(LinkedList<_TRIANGULOS>& lista, _LINEAS* e1, _LINEAS* e2, _LINEAS* e3,
                                  _TRIANGULOS* t1, _TRIANGULOS* t2, _TRIANGULOS* t3, std::int32_t numero)
{
    // When edges change places here, `t1` to `t3` do not follow them.
    const std::array edges = normalised(e1, e2, e3);
    return insertNew(lista, [&](_TRIANGULOS& triangle) {
        triangle.e1 = edges[0];
        triangle.e2 = edges[1];
        triangle.e3 = edges[2];
        triangle.t1 = t1;
        triangle.t2 = t2;
        triangle.t3 = t3;
        triangle.numero = numero;
    });
}

_LINEASROTURA* CMDTVar::IncluyeDato(LinkedList<_LINEASROTURA>& lista, const FixedNarrowText<256>& descripcion,
                                    bool respetar, bool polilinea, LinkedList<_LINEAS> inicio)
{
    return insertNew(lista, [&](_LINEASROTURA& breakline) {
        breakline.descripcion = descripcion;
        breakline.respetar = respetar;
        breakline.polilinea = polilinea;
        // The list came by value, so points or edges that a caller moved in are gone even when
        // null is returned.
        breakline.inicio = std::move(inicio);
    });
}

_CONTORNOS* CMDTVar::IncluyeDato(LinkedList<_CONTORNOS>& lista, const FixedNarrowText<256>& descripcion,
                                 bool inclusion, bool cerrado, bool respetar, LinkedList<_PUNTOS> inicio)
{
    return insertNew(lista, [&](_CONTORNOS& polyline) {
        polyline.descripcion = descripcion;
        polyline.inclusion = inclusion;
        polyline.cerrado = cerrado;
        polyline.respetar = respetar;
        polyline.inicio = std::move(inicio);
    });
}

_CURVASNIVEL* CMDTVar::IncluyeDato(LinkedList<_CURVASNIVEL>& lista, double cota, bool unida,
                                   LinkedList<_PUNTOS> inicio)
{
    return insertNew(lista, [&](_CURVASNIVEL& line) {
        line.cota = cota;
        line.unida = unida;
        line.inicio = std::move(inicio);
    });
}

// Edges hold plain pointers to their points, so edges that use a freed point must not be followed
// afterwards.
bool CMDTVar::LiberarMemoria(LinkedList<_PUNTOS>& lista, bool borrarrotura)
{
    const int before = lista.size();
    for (_PUNTOS* point = lista.first(); point;)
        point = borrarrotura || !point->rotura ? lista.erase(point) : point->siguiente;
    // Told by address, so freeing a polyline's points leaves the header as it is. If 3 of 5 model
    // points go and 2 breakline points stay, `numeroPuntos` is still 0 until the next
    // triangulation counts them.
    if (&lista == &puntos && lista.size() < before)
        InicializarCabecera();
    return true;
}

bool CMDTVar::Invertir(LinkedList<_PUNTOS>& lista)
{
    lista.reverse();
    return true;
}
