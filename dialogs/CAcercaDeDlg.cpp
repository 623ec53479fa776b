#include "dialogs/CAcercaDeDlg.h"

#include "core/language/LeeString.h"
#include "core/settings/CDirIni.h"
#include "core/ui/ProgramIcon.h"
#include "core/ui/TraducirVentana.h"
#include "platform/base/NumberText.h"

#include <QLabel>

namespace {

using enum ControlKind;

constexpr int kPicture = 18329;
constexpr int kName = 32757;
constexpr int kRevision = 32758;

DialogTemplate aboutTemplate()
{
    using namespace ControlStyle;
    return {32744,
            "About of Caminova",
            {220, 150},
            {{Static, kPicture, {7, 6, 206, 36}, {}, Centered},
             {Static, kName, {7, 46, 206, 10}, "Caminova v1.0", Centered},
             {Static, kRevision, {7, 58, 206, 10}, {}, Centered},
             {Static,
              41306,
              {7, 74, 206, 28},
              "Trails from the GPS on a web map and in a table, with their photos, the terrain under them "
              "and their longitudinal profile, drawn into the CAD drawing.",
              Centered | MultiLine},
             {Static,
              41307,
              {7, 106, 206, 18},
              "For help, and to report a problem, turn to whoever gave you this program.",
              Centered | MultiLine},
             {Button, IDOK, {83, 130, 54, 14}, "OK"}}};
}

} // namespace

CAcercaDeDlg::CAcercaDeDlg(QWidget* pParent) : Dialog(aboutTemplate(), pParent) {}

void CAcercaDeDlg::OnInitDialog()
{
    TraducirVentana(*this);
    QLabel& picture = control<QLabel>(kPicture);
    const int side = picture.height();
    picture.setPixmap(programIcon().pixmap(side, side));
    QLabel& name = control<QLabel>(kName);
    QFont bold = name.font();
    bold.setBold(true);
    name.setFont(bold);
    SetDlgItemText(kRevision, formatText("%s %s", qUtf8Printable(LeeString("Rev:")),
                                         qUtf8Printable(CDirIni::FechaPrograma())));
}
