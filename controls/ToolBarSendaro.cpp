/*
 * Builds the main strip from one table of buttons, codes, tips and pictures, and passes each click
 * to the host. The base class calls back into `send`, which reads `Papa` at the time of the click.
 */
#include "controls/ToolBarSendaro.h"

#include "controls/ControlEvents.h"
#include "core/language/LeeString.h"

namespace {

constexpr QSize kButton(59, 45);
// One pixel narrower than the other buttons.
constexpr QSize kCaptureButton(58, 45);
// Handed over apart from the button sizes: at 60 by 60 it is larger than either of them.
constexpr QSize kPicture(60, 60);

} // namespace

ToolBarSendaro::ToolBarSendaro(QWidget* parent, const ToolStripPictureSource& pictures)
    : ButtonStrip([this](int code) { send(code); }, parent)
{
    addButtons(
        {
            {buttonSave, TOOLBAR_SAVE, LeeString("Save trails file"), "buttonSave.Image", kButton},
            {buttonImport, TOOLBAR_IMPORT, LeeString("Import"), "buttonImport.Image", kButton},
            {buttonExport, TOOLBAR_EXPORT, LeeString("Export"), "buttonExport.Image", kButton},
            {buttonChangeData, TOOLBAR_CHANGE_DATA, LeeString("Change data in the rows selected"),
             "buttonChangeData.Image", kButton},
            {buttonTrails, TOOLBAR_TRAILS, LeeString("Select all trails"), "buttonTrails.Image", kButton},
            {buttonTrackPoints, TOOLBAR_TRACKPOINTS, LeeString("Select all Track Points"),
             "buttonTrackPoints.Image", kButton},
            {buttonWayPoints, TOOLBAR_WAYPOINTS, LeeString("Select all Way Points"), "buttonWayPoints.Image",
             kButton},
            {buttonCapture, TOOLBAR_CAPTURE, LeeString("Capture map graphic"), "buttonCapture.Image",
             kCaptureButton},
            {buttonViewer, TOOLBAR_VIEWER, LeeString("Images viewer"), "buttonViewer.Image", kButton},
            {buttonProfile, TOOLBAR_PROFILE, LeeString("Longitudinal profile"), "buttonProfile.Image",
             kButton},
            {buttonMapEdition, TOOLBAR_MAP_EDITION, LeeString("Edition toolbar"), "buttonMapEdition.Image",
             kButton},
        },
        pictures, kPicture);
    // Only after addButtons do these pointers refer to buttons. Qt toggles a checkable button on
    // the click itself, so its look changes even if no host is set.
    buttonProfile->setCheckable(true);
    buttonMapEdition->setCheckable(true);
}

// The code alone says what was clicked; no record goes with it.
void ToolBarSendaro::send(int code)
{
    if (Papa)
        Papa->onControlEvent(WM_TOOLBARSENDARO, code, nullptr);
}
