/*
 * Finds a tool strip button's picture among PNG bytes linked into the program. One list of names
 * is expanded twice: first into declarations of each picture's bytes and length, then into a table
 * that ties them to a resource name. A lookup walks that table and decodes the bytes of the
 * matching entry, so both expansions follow when a name is added to the list.
 */
#include "controls/ToolStripPictures.h"

#include <cstddef>

// The PNG files of resources/toolstrips/, built in by controls/CMakeLists.txt, which lists the same names.
#define CAMINOVA_TOOL_STRIP_PICTURES(X)                                                                      \
    X(buttonSave)                                                                                            \
    X(buttonImport)                                                                                          \
    X(buttonExport)                                                                                          \
    X(buttonChangeData)                                                                                      \
    X(buttonTrails)                                                                                          \
    X(buttonTrackPoints)                                                                                     \
    X(buttonWayPoints)                                                                                       \
    X(buttonCapture)                                                                                         \
    X(buttonViewer)                                                                                          \
    X(buttonProfile)                                                                                         \
    X(buttonMapEdition)                                                                                      \
    X(buttonCreate)                                                                                          \
    X(buttonSeleccionar)                                                                                     \
    X(buttonMoveVertex)                                                                                      \
    X(buttonWaypoint)                                                                                        \
    X(buttonDeleteWayPoint)                                                                                  \
    X(buttonDelete)                                                                                          \
    X(buttonPrevious)                                                                                        \
    X(buttonNext)                                                                                            \
    X(buttonMove)                                                                                            \
    X(buttonInvert)                                                                                          \
    X(buttonBreak)                                                                                           \
    X(buttonJoin)                                                                                            \
    X(buttonExit)

// The arrays are defined in another translation unit and need external linkage there, which a
// const at namespace scope lacks by default. Their bound is unknown here, so sizeof cannot measure
// them and each length needs its own symbol.
#define DECLARE_PICTURE(name)                                                                                \
    extern const unsigned char name##Picture[];                                                              \
    extern const std::size_t name##Picture_size;
CAMINOVA_TOOL_STRIP_PICTURES(DECLARE_PICTURE)
#undef DECLARE_PICTURE

namespace {

struct Picture {
    const char* resourceName;
    const unsigned char* bytes;
    // Bound by reference so that the table is constant-initialized: the length is read only at
    // lookup. A copy would have to be read from another translation unit at start-up, in an order
    // the language leaves open.
    const std::size_t& size;
};

// buttonSave becomes {"buttonSave.Image", buttonSavePicture, buttonSavePicture_size}; the comma is
// part of the entry because the list has no separators.
#define PICTURE_ENTRY(name) {#name ".Image", name##Picture, name##Picture_size},
const Picture kPictures[] = {CAMINOVA_TOOL_STRIP_PICTURES(PICTURE_ENTRY)};
#undef PICTURE_ENTRY

} // namespace

QPixmap toolStripPicture(const QString& resourceName)
{
    QPixmap picture;
    for (const Picture& entry : kPictures) {
        if (resourceName == QLatin1String(entry.resourceName)) {
            // Decoded anew on each call, as nothing is cached. Bytes that fail to decode leave the
            // pixmap null, just like an unknown name.
            picture.loadFromData(entry.bytes, static_cast<unsigned>(entry.size), "PNG");
            break;
        }
    }
    return picture;
}
