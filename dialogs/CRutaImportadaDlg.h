#pragma once

#include "platform/win/Dialog.h"

#include <cstdint>

/// How an imported trail joins the trails: the answer of CRutaImportadaDlg.
enum ImportMode : std::int32_t {
    IMPORT_NEW_TRAIL = 0,            ///< appended to the list as a trail of its own
    IMPORT_REPLACE_TRACKPOINTS = 1,  ///< its track points replace those of the active trail
    IMPORT_INSERT_AT_BEGIN = 2,      ///< its track points go before the first of the active trail
    IMPORT_INSERT_AT_TRACKPOINT = 3, ///< its track points go before the active track point
    IMPORT_APPEND_TO_END = 4,        ///< its track points go after the last of the active trail
};

/// Asks how an imported trail joins the trails: one button per mode, each offered only when what it needs
/// exists. A mode button stores its mode in `modo` and ends the dialog with IDOK; Cancel and the close box
/// end it with IDCANCEL, and Enter does nothing.
class CRutaImportadaDlg : public Dialog {
public:
    CRutaImportadaDlg(bool rutaActiva, bool tpActivo, QWidget* pParent = nullptr);

    bool hayTpActivo;
    bool hayRutaActiva;
    /// The chosen mode; IMPORT_NEW_TRAIL until a mode button is pressed.
    std::int32_t modo = IMPORT_NEW_TRAIL;

protected:
    void OnInitDialog() override;
    /// Enter: nothing.
    void OnOK() override {}
};
