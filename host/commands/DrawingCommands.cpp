/*
 * Implements the commands that draw lines, erase, attach images and zoom. Each is a free function
 * that asks its questions first and then changes the working database or the view. Changes to the
 * drawing are made under a DocumentLock taken once the answers are in, so it is not held while the
 * user is being asked.
 */
#include "host/commands/DrawingCommands.h"

#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/Picking.h"
#include "platform/arx/UserInput.h"
#include "platform/arx/View.h"

#include <QFileInfo>
#include <QtMath>

#include <stdexcept>

namespace {

constexpr char kGroup[] = "HOST_DRAWING";

void lineCommand()
{
    CadPoint from{};
    if (acedGetPoint({}, "\nFirst point:", from) != RTNORM)
        return;
    // Each end point becomes the next start, so points A, B and C give the lines A-B and B-C. A
    // line is added as soon as its end is known, and those already drawn stay when the prompt is
    // cancelled. The lock ends with each pass, before the next question.
    for (CadPoint to{}; acedGetPoint(from, "\nNext point:", to) == RTNORM; from = to) {
        const DocumentLock lock;
        workingDatabase().openModelSpaceForWrite()->append(std::make_unique<AcDbLine>(from, to));
    }
}

void eraseCommand()
{
    SelectionSet selection;
    int count = 0;
    if (acedSSGet(selection) != RTNORM || acedSSLength(selection, count) != RTNORM)
        return;
    const DocumentLock lock;
    int erased = 0;
    EntityName name;
    // The loop ends when acedSSName finds no entity at the index, which also covers an empty
    // selection.
    for (int i = 0; acedSSName(selection, i, name) == RTNORM; ++i) {
        // An entity that cannot be opened for writing is passed over, and the difference from
        // `count` is reported below.
        if (auto* entity = workingDatabase().openForWrite<AcDbEntity>(acdbGetObjectId(name)))
            erased += entity->erase();
    }
    acutPrintf("\n%d erased.", erased);
    if (erased < count)
        acutPrintf(" %d on a locked layer.", count - erased);
}

void zoomCommand()
{
    QString option;
    if (askKeyword("\nZoom to [Extents/Window]:", {"Extents", "Window"}, option) != RTNORM)
        return;
    if (option == u"Extents")
        return zoomExtents();

    CadPoint corner{};
    CadPoint opposite{};
    // The steps run in order and stop at the first that fails. Cancelling a corner thus ends
    // quietly, since the exception is reached only when both corners were given and the zoom
    // itself was refused.
    if (acedGetPoint({}, "\nFirst corner:", corner) == RTNORM &&
        askCorner(corner, "\nOpposite corner:", opposite) == RTNORM &&
        zoomToBox(PlanBox::between(corner, opposite)) != RTNORM) {
        throw std::runtime_error("That window has no size.");
    }
}

/// `source` is "file" or "name=file". A picture that cannot be read is attached as an empty frame: modules
/// attach one and erase the last entity to prepare a drawing for images, and that must not hit another
/// entity.
ObjectId findOrAddDefinition(const QString& source)
{
    // "plan=/maps/a.png" gives the name "plan" and the path after the sign. Without a sign indexOf
    // returns -1, so the path is the whole text and the name is "a.png"; an empty name before the
    // sign also falls back to the file name.
    const qsizetype separator = source.indexOf(u'=');
    const QString path = source.mid(separator + 1);
    const QString name = separator > 0 ? source.left(separator) : QFileInfo(path).fileName();
    // The dictionary has to exist before the lookup, which dereferences it.
    AcDbRasterImageDef::createImageDictionary();
    // A name already in use wins: its definition is returned and the path just given is not looked
    // at.
    if (const ObjectId known = AcDbRasterImageDef::imageDictionary()->find(name))
        return known;

    // The definition starts at 1 by 1 pixels because attachImage divides by the pixel width.
    auto definition = std::make_unique<AcDbRasterImageDef>(path, QSize(1, 1));
    if (!definition->setSourceFileName(path))
        acutPrintf("\nThere is no picture at %s; only its frame is shown.", qUtf8Printable(path));
    return workingDatabase().addImageDefinition(name, std::move(definition));
}

void attachImage(const QString& source, const CadPoint& origin, double width, double degrees)
{
    const DocumentLock lock;
    auto image = std::make_unique<AcDbRasterImage>();
    // The definition must be set first, as the picture's proportions are read through it below.
    if (!image->setImageDefId(findOrAddDefinition(source)))
        throw std::runtime_error("That is not the name of a picture.");
    const QSizeF pixels = image->definition()->size();
    // Height follows from the proportions: a picture of 400 by 300 pixels attached 200 wide is 150
    // high.
    const double height = width * pixels.height() / pixels.width();
    const double cosine = std::cos(qDegreesToRadians(degrees));
    const double sine = std::sin(qDegreesToRadians(degrees));
    // The two vectors are the image's lower and left sides, at right angles. Turned by 90 degrees,
    // an image of 200 by 150 has the sides (0, 200) and (-150, 0).
    if (!image->setOrientation(origin, {width * cosine, width * sine, 0.0},
                               {-height * sine, height * cosine, 0.0}))
        throw std::runtime_error("An image needs a width.");
    workingDatabase().openModelSpaceForWrite()->append(std::move(image))->createReactor();
}

void imageCommand()
{
    QString option;
    QString source;
    CadPoint origin{};
    double width = 0.0;
    double degrees = 0.0;
    // The rotation is refused only on a cancel, so an empty answer goes on with 0 degrees, while
    // the earlier questions need a real answer.
    if (askKeyword("\nImage [Attach]:", {"Attach"}, option) == RTNORM &&
        acedGetString(true, "\nPicture file:", source) == RTNORM && !source.isEmpty() &&
        acedGetPoint({}, "\nLower left corner:", origin) == RTNORM &&
        askNumber("\nWidth:", width) == RTNORM && askNumber("\nRotation in degrees <0>:", degrees) != RTCAN) {
        attachImage(source, origin, width, degrees);
    }
}

} // namespace

DrawingCommands::DrawingCommands()
{
    commandStack().addCommand(kGroup, "LINE", "LINE", 0, lineCommand);
    commandStack().addCommand(kGroup, "ERASE", "ERASE", 0, eraseCommand);
    commandStack().addCommand(kGroup, "IMAGE", "IMAGE", 0, imageCommand);
    // The transparent flag lets ZOOM run inside another command, for instance while LINE waits for
    // its next point.
    commandStack().addCommand(kGroup, "ZOOM", "ZOOM", ACRX_CMD_TRANSPARENT, zoomCommand);
}

DrawingCommands::~DrawingCommands()
{
    commandStack().removeGroup(kGroup);
}

void zoomExtents()
{
    constexpr double kRoom = 1.05;
    const PlanBox box = drawingExtents();
    AcDbViewTableRecord view;
    if (!box.isEmpty())
        view.centerPoint = box.center();
    // Nothing, or a single point, keeps the default size.
    if (box.width() + box.height() > 0) {
        // The factor adds 5 percent: a drawing of 200 by 100 gets a view of 210 by 105.
        view.width = box.width() * kRoom;
        view.height = box.height() * kRoom;
    }
    acedSetCurrentView(view);
}
