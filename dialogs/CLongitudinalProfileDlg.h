#pragma once

#include "core/ui/ToolWindow.h"
#include "dialogs/CGraficoLongitudinal.h"

#include <memory>
#include <optional>

class ControlEventReceiver;
class StoredPlacement;

/// The modeless window of the longitudinal profile of a trail.
///
/// It reports to the window given at its construction with WM_LONGITUDINAL: PROFILE_WAYPOINT_PICKED with the
/// way point nearest to the distance under a left click on the graph, PROFILE_TRACKPOINT_PICKED with the
/// track point at the distance under a right click, and PROFILE_CLOSED once its close box has hidden it,
/// after which the receiver may delete it. Enter and Escape do nothing.
class CLongitudinalProfileDlg : public ToolWindow {
public:
    /// `conservarFocus` is the answer to the host's keep-focus query, which the caller keeps.
    CLongitudinalProfileDlg(_RUTA* rutaActiva, CLibreriaSendaro* libreria, CDefectoSendaro* defecto,
                            ControlEventReceiver* avisar, const bool& conservarFocus,
                            QWidget* pParent = nullptr);
    ~CLongitudinalProfileDlg() override;

    /// Shows another trail, or none but the background, and repaints. The window never keeps a trail that
    /// its owner deletes: the owner gives it the trail that replaces it, or null.
    void setTrail(_RUTA* nueva);

    /// The graph of the open window; null while there is none. Write its `indiceResaltado` (and `verMarca`)
    /// and call its update() to move the cross.
    CGraficoLongitudinal* grafico = nullptr;
    _RUTA* ruta;
    CLibreriaSendaro* lib;
    CDefectoSendaro* dft;
    ControlEventReceiver* papa;

protected:
    void OnInitDialog() override;
    void OnDestroy() override;
    void reportClosed() override;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// The distance and elevation under a point of the window, when it lies on the graph, edges included.
    std::optional<std::pair<double, double>> pointOnGraph(QPoint point) const;
    void toggleView(int id, bool& setting);

    std::unique_ptr<StoredPlacement> placement_;
};
