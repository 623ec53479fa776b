#include "core/ui/ToolWindow.h"

#include <utility>

ToolWindow::ToolWindow(DialogTemplate dialogTemplate, const bool& conservarFocus, QWidget* pParent)
    : Dialog(std::move(dialogTemplate), pParent), conservarFocus_(conservarFocus)
{
}

void ToolWindow::OnOK() {}

void ToolWindow::OnSysCommand(unsigned command)
{
    if (command == SC_CLOSE)
        cierrePedido = true;
    Dialog::OnSysCommand(command);
}

void ToolWindow::OnCancel()
{
    // Escape leaves the window open; only the close box gets here with the flag set.
    if (!std::exchange(cierrePedido, false))
        return;
    EndDialog(IDCANCEL);
    reportClosed();
}

bool ToolWindow::onAcadKeepFocus()
{
    return conservarFocus_;
}
