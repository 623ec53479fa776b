/*
 * Turns a typed answer into a UTM zone by checking its characters first and its range afterwards.
 */
#include "cad/ZoneAnswer.h"

#include "platform/base/NumberText.h"

#include <algorithm>

namespace {

constexpr std::int32_t kPrimerHuso = 1;
constexpr std::int32_t kUltimoHuso = 60;

} // namespace

std::optional<std::int16_t> husoRespondido(QStringView respuesta)
{
    const QStringView texto = respuesta.trimmed();
    const QStringView cifras = texto.startsWith(u'+') ? texto.mid(1) : texto;
    // The whole answer is the number: "31abc" or "31.5" are not a zone.
    if (cifras.isEmpty() || !std::ranges::all_of(cifras, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // The digit check sets no limit on the size, so the range is tested before narrowing to 16
    // bits; "0" and "61" give none.
    const std::optional<std::int32_t> huso = parseInt(texto);
    if (!huso || *huso < kPrimerHuso || *huso > kUltimoHuso)
        return std::nullopt;
    return std::int16_t(*huso);
}
