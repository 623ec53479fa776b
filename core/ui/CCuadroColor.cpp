/*
 * Fills the whole widget with one colour, worked out afresh at each paint from the public fields.
 */
#include "core/ui/CCuadroColor.h"

#include "core/ui/defacadcol.h"
#include "platform/win/Color.h"

#include <QPainter>

namespace {

// An index outside the table gives white; negatives are caught before the cast, which would turn
// -1 into a huge offset.
QColor colorOfIndex(std::int32_t index)
{
    // The index comes from the settings file and may be anything.
    if (index < 0 || index >= std::ssize(defacadcol))
        return Qt::white;
    const IndexedColor entry = defacadcol[static_cast<std::size_t>(index)];
    return {entry.red, entry.green, entry.blue};
}

} // namespace

CCuadroColor::CCuadroColor(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CCuadroColor::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), esACI ? colorOfIndex(color) : toQColor(static_cast<COLORREF>(color)));
}
