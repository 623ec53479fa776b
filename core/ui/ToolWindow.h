#pragma once

#include "platform/win/Dialog.h"

/// A modeless tool window of the main window. Enter and Escape do nothing; the close box hides the window
/// and then reports it, after which the receiver may delete the window. The host's keep-focus query gets the
/// answer that the owner keeps in a flag of its own.
class ToolWindow : public Dialog {
public:
    bool cierrePedido = false; ///< The close box was used: the next Cancel closes the window.

protected:
    ToolWindow(DialogTemplate dialogTemplate, const bool& conservarFocus, QWidget* pParent);

    /// The close box has hidden the window. The last thing that the window does, since it may be deleted.
    virtual void reportClosed() = 0;

    void OnOK() override;
    void OnCancel() override;
    void OnSysCommand(unsigned command) override;
    bool onAcadKeepFocus() override;

private:
    const bool& conservarFocus_;
};
