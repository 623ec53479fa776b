#include "core/ui/CLibMensajes.h"

#include "core/ui/TraducirVentana.h"

#include <QGuiApplication>

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int kSteps = 51300;
constexpr int kCounter = 51301;

DialogTemplate progressTemplate()
{
    using namespace ControlStyle;
    return {51004,
            {},
            {223, 121},
            {{ControlKind::Static, kSteps, {9, 6, 204, 90}, {}, Sunken | MultiLine},
             {ControlKind::Static, kCounter, {9, 104, 204, 12}, {}, Sunken | Centered}},
            DialogFrame::Captionless};
}

} // namespace

CLibMensajes::CLibMensajes(QWidget* pParent) : Dialog(progressTemplate(), pParent) {}

void CLibMensajes::OnInitDialog()
{
    SetDlgItemText(kSteps, texto);
    SetDlgItemText(kCounter, texto1);
    LibTraducirVentana(*this);
}

void CLibMensajes::setVisible(bool visible)
{
    Dialog::setVisible(visible);
    if (!visible)
        return;
    // Qt paints a window only once the event loop has told it that the window is on the screen, so we say
    // so ourselves. What is painted before an X11 window manager has put it there is lost, hence the pause.
    setAttribute(Qt::WA_Mapped);
    if (QGuiApplication::platformName() == "xcb")
        std::this_thread::sleep_for(30ms);
    repaint();
}

void CLibMensajes::EscribirTexto(const QString& text)
{
    texto = text;
    showText(kSteps, text);
}

void CLibMensajes::EscribirTexto1(const QString& text)
{
    texto1 = text;
    showText(kCounter, text);
}

void CLibMensajes::showText(int id, const QString& text)
{
    if (!hasWindow())
        return;
    SetDlgItemText(id, text);
    // Nothing tells us when another window has covered this one, so now and then all of it is painted.
    if (wholeRepaintDue_.hasExpired()) {
        wholeRepaintDue_.setRemainingTime(100ms);
        repaint();
    } else {
        control(id).repaint();
    }
}
