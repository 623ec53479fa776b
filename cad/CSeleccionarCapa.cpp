/*
 * Fills a sorted list with the drawing's layer names, preselects those in the caller's
 * comma-separated text, and on OK writes the chosen names back into that same text. The text is
 * held by reference, so it must outlive the dialog. The controls are placed once when the dialog
 * opens and again on each resize.
 */
#include "cad/CSeleccionarCapa.h"

#include "cad/CCapas.h"
#include "core/ui/TraducirVentana.h"
#include "platform/win/SortedListBox.h"

namespace {

constexpr int kLista = 41030;
constexpr int kMaximoElegidas = 100;
constexpr int kLargoNombre = 255;

DialogTemplate layerPickerTemplate()
{
    using enum ControlKind;
    return {CSeleccionarCapa::IDD,
            "Select layer",
            {133, 167},
            {{ListBox, kLista, {6, 3, 120, 138}},
             {Button, IDOK, {13, 147, 50, 14}, "OK"},
             {Button, IDCANCEL, {71, 147, 50, 14}, "Cancel"}}};
}

} // namespace

CSeleccionarCapa::CSeleccionarCapa(QString& nombres, std::int32_t tamano, QWidget* pParent)
    : Dialog(layerPickerTemplate(), pParent), capas(nombres), tamCapas(tamano)
{
}

SortedListBox& CSeleccionarCapa::lista() const
{
    return control<SortedListBox>(kLista);
}

void CSeleccionarCapa::OnInitDialog()
{
    TraducirVentana(*this);
    SortedListBox& list = lista();
    QStringList nombres;
    CCapas().CrearListaCapas(nombres);
    for (const QString& nombre : nombres)
        list.AddString(nombre);

    // The names are taken from the end, each a whole item in any letter case.
    QString resto = capas.left(std::max(tamCapas - 1, 0));
    // For "A,B" the first pass looks up "B" and cuts the text to "A"; the next finds no comma,
    // looks up "A" and cuts to nothing, which ends the loop.
    while (!resto.isEmpty()) {
        const qsizetype coma = resto.lastIndexOf(u',');
        const int encontrada = list.FindStringExact(resto.mid(coma + 1));
        if (encontrada >= 0)
            list.SetSel(encontrada);
        resto.truncate(std::max<qsizetype>(coma, 0));
    }
    connect(&list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    placeControls();
}

void CSeleccionarCapa::OnOK()
{
    const SortedListBox& list = lista();
    std::vector<int> elegidas = list.GetSelItems();
    if (elegidas.size() > kMaximoElegidas)
        elegidas.resize(kMaximoElegidas);

    capas.clear();
    for (std::size_t i = 0; i < elegidas.size(); ++i) {
        const QString nombre = list.GetText(elegidas[i]).left(kLargoNombre);
        // With tamCapas at 255, a name that ends the text at 254 units still goes in, and one that
        // would bring it to 255 ends the loop.
        if (nombre.size() + capas.size() >= tamCapas)
            break;
        capas += nombre;
        if (i + 1 < elegidas.size())
            capas += u',';
    }
    EndDialog(IDOK);
}

void CSeleccionarCapa::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    placeControls();
}

void CSeleccionarCapa::placeControls()
{
    if (!hasWindow())
        return;
    const QRect client = GetClientRect();
    if (client.height() <= 100)
        return;
    // The buttons move first because the list's height is measured up to Cancel: in a client 200
    // high, buttons 20 high go to 176 and the list ends at 171.
    for (const int id : {IDOK, IDCANCEL}) {
        QWidget& button = control(id);
        button.move(button.x(), client.height() - 4 - button.height());
    }
    if (client.width() <= 100)
        return;
    QWidget& list = lista();
    list.resize(client.width() - 4 - list.x(), control(IDCANCEL).y() - 5 - list.y());
}
