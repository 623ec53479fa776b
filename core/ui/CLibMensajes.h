#pragma once

#include "core/base/Progress.h"
#include "platform/win/Dialog.h"

#include <QDeadlineTimer>

/// The progress window: open from Create() until the object is destroyed. Every text is on the screen when
/// the call returns, and the event loop never runs, so nothing can get in the way of the operation.
class CLibMensajes : public Dialog, public Progress {
public:
    explicit CLibMensajes(QWidget* pParent = nullptr);

    /// A text written while there is no window shows when it opens.
    void EscribirTexto(const QString& text) override;
    void EscribirTexto1(const QString& text) override;

    void setVisible(bool visible) override;

protected:
    void OnInitDialog() override;

private:
    void showText(int id, const QString& text);

    QString texto;
    QString texto1;
    QDeadlineTimer wholeRepaintDue_;
};
