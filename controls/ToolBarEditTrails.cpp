/*
 * Builds the strip of map edition buttons and passes their clicks on as event codes. The
 * constructor gives the base class a callback to `send`, which looks up the receiver at each
 * click, so the receiver can be set after construction. The strip keeps no edit state of its own
 * beyond the buttons' enabled and checked states.
 */
#include "controls/ToolBarEditTrails.h"

#include "controls/ControlEvents.h"
#include "core/language/LeeString.h"

namespace {

constexpr QSize kButton(35, 35);

} // namespace

ToolBarEditTrails::ToolBarEditTrails(QWidget* parent, const ToolStripPictureSource& pictures)
    : ButtonStrip([this](int code) { send(code); }, parent)
{
    addButtons(
        {
            {buttonCreate, EDIT_CREATE, LeeString("Create Trail"), "buttonCreate.Image", kButton},
            {buttonSeleccionar, EDIT_SELECT, LeeString("Select Trail/WayPoint"), "buttonSeleccionar.Image",
             kButton},
            {buttonMoveVertex, EDIT_MOVE_VERTEX, LeeString("Activate move vertex"), "buttonMoveVertex.Image",
             kButton},
            {buttonWaypoint, EDIT_WAYPOINT, LeeString("New WayPoint"), "buttonWaypoint.Image", kButton},
            {buttonDeleteWayPoint, EDIT_DELETE_WAYPOINT, LeeString("Delete WayPoint"),
             "buttonDeleteWayPoint.Image", kButton},
            {buttonDelete, EDIT_DELETE, LeeString("Delete Trail/vertex"), "buttonDelete.Image", kButton},
            {buttonPrevious, EDIT_PREVIOUS, LeeString("Previous vertex"), "buttonPrevious.Image", kButton},
            {buttonNext, EDIT_NEXT, LeeString("Next vertex"), "buttonNext.Image", kButton},
            {buttonMove, EDIT_MOVE, LeeString("Move Trail/WayPoint selected"), "buttonMove.Image", kButton},
            {buttonInvert, EDIT_INVERT, LeeString("Invert Trail"), "buttonInvert.Image", kButton},
            {buttonBreak, EDIT_BREAK, LeeString("Break Trail"), "buttonBreak.Image", kButton},
            {buttonJoin, EDIT_JOIN, LeeString("Join with other trail"), "buttonJoin.Image", kButton},
            {buttonExit, EDIT_EXIT, LeeString("Exit/Save edition"), "buttonExit.Image", kButton},
        },
        pictures, kButton);
    // Must come after addButtons, which fills in the button pointers.
    buttonMoveVertex->setCheckable(true);
}

// Nothing watches `verWayPoints`, so call this after each change of it; until then the buttons
// keep their former state.
void ToolBarEditTrails::ConfiguraVerWayPoints()
{
    buttonWaypoint->setEnabled(verWayPoints);
    buttonDeleteWayPoint->setEnabled(verWayPoints);
}

// The window is activated before it is given the focus, as Qt delivers keys only to the active
// window.
void ToolBarEditTrails::enterEvent(QEnterEvent* event)
{
    ButtonStrip::enterEvent(event);
    if (Papa) {
        Papa->activateWindow();
        Papa->setFocus(Qt::MouseFocusReason);
    }
}

// A click without a receiver is dropped.
void ToolBarEditTrails::send(int code)
{
    if (Abuelo)
        Abuelo->onControlEvent(WM_TOOLBAREDITTRAILS, code, nullptr);
}
