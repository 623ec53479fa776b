/*
 * Adds layers to the working drawing and lists those it has, telling problems on the command line.
 * Creation checks the name, then looks for a duplicate, and only then builds and adds the record.
 * The two methods share no state.
 */
#include "cad/CCapas.h"

#include "core/language/LeeString.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/DataList.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/ResultCodes.h"

#include <new>

bool CCapas::CrearCapa(const QString& nombre, int color, const QString& tipoLinea)
{
    const DocumentLock lock;
    DrawingDatabase& database = workingDatabase();
    if (!AcDbLayerTableRecord::isValidName(nombre)) {
        acutPrintf("\n%s \"%s\"", qUtf8Printable(LeeString("The layer name is not valid:")),
                   qUtf8Printable(nombre));
        return false;
    }
    // Passed over without a message, unlike a bad name.
    if (database.layerTable().find(nombre))
        return false;

    auto layer = std::make_unique<AcDbLayerTableRecord>(nombre);
    layer->frozen = false;
    layer->off = false;
    layer->frozenInNewViewports = false;
    layer->locked = false;
    layer->setColorIndex(color);
    const SymbolTable& linetypes = database.linetypeTable();
    const ObjectId linetype = linetypes.find(tipoLinea);
    layer->linetype = linetype ? linetype : linetypes.find("CONTINUOUS");

    if (!database.addLayer(std::move(layer))) {
        acutPrintf("\nError de collons");
        return false;
    }
    return true;
}

std::int16_t CCapas::CrearListaCapas(QStringList& capas)
{
    capas.clear();
    // Only the first call rewinds to the start of the table; the later ones step on until an empty
    // entry marks the end.
    for (bool rewind = true;; rewind = false) {
        DataList entry = acdbTblNext("LAYER", rewind);
        if (entry.empty())
            return RTNORM;
        const std::optional<QString> name = findGroup<QString>(entry, 2);
        // The name has been copied out by now, so one release serves every way out below.
        acutRelRb(entry);
        if (!name) {
            acutPrintf("\nError raro");
            return RTERROR;
        }
        try {
            capas.append(*name);
        } catch (const std::bad_alloc&) {
            acutPrintf("\nFalta de memoria");
            return RTERROR;
        }
    }
}
