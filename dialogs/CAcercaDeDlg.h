#pragma once

#include "platform/win/Dialog.h"

/// The about box: the program's picture, name, version and date.
class CAcercaDeDlg : public Dialog {
public:
    explicit CAcercaDeDlg(QWidget* pParent = nullptr);

protected:
    void OnInitDialog() override;
};
