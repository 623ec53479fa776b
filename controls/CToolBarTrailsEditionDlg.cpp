/*
 * Hosts the edition tool strip in a small window built from a dialog template. OnInitDialog binds
 * the strip, restores the stored placement and gives the strip its two receivers; OnDestroy undoes
 * this, so barra is null outside that span and the methods that use the strip depend on it.
 */
#include "controls/CToolBarTrailsEditionDlg.h"

#include "controls/ControlEvents.h"
#include "controls/ToolBarEditTrails.h"
#include "core/settings/CDefectoSendaro.h"
#include "core/ui/StoredPlacement.h"
#include "core/ui/TraducirVentana.h"

namespace {

constexpr int kIdd = 22352;
constexpr int kStrip = 18280;

DialogTemplate editionTemplate()
{
    return {kIdd,
            "Tools to edit/create trails on map graphic",
            {304, 23},
            {{ControlKind::Static, kStrip, {0, 0, 304, 23}}},
            DialogFrame::Fixed};
}

} // namespace

CToolBarTrailsEditionDlg::CToolBarTrailsEditionDlg(CDefectoSendaro* defecto, ControlEventReceiver* principal,
                                                   const bool& conservarFocus, QWidget* pParent)
    : ToolWindow(editionTemplate(), conservarFocus, pParent), dft(defecto), papa(principal)
{
}

// Defined here because the header only declares StoredPlacement, and unique_ptr needs the complete
// type to delete it.
CToolBarTrailsEditionDlg::~CToolBarTrailsEditionDlg() = default;

void CToolBarTrailsEditionDlg::OnInitDialog()
{
    TraducirVentana(*this);
    barra = &bindControl<ToolBarEditTrails>(kStrip);
    // A window placed before comes back there; a first one keeps the template's place and stores it. From
    // then on every move is stored at once.
    placement_ = std::make_unique<StoredPlacement>(*this, dft->ventanaEdicion);
    barra->Abuelo = papa;
    barra->Papa = this;
}

void CToolBarTrailsEditionDlg::ConfiguraVerWayPoints()
{
    // The settings may change while no strip is bound; the call then does nothing.
    if (!barra)
        return;
    barra->verWayPoints = dft->verWayPoints;
    barra->ConfiguraVerWayPoints();
}

void CToolBarTrailsEditionDlg::OnDestroy()
{
    placement_.reset();
    // Cleared so that a later ConfiguraVerWayPoints returns at once and does not touch the strip.
    barra = nullptr;
}

void CToolBarTrailsEditionDlg::reportClosed()
{
    if (papa)
        papa->onControlEvent(WM_TOOLBAREDITTRAILS, EDIT_TOOLBAR_CLOSED, nullptr);
}
