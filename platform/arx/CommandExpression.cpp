#include "platform/arx/CommandExpression.h"

#include <QRegularExpression>

std::optional<QString> takeCommandExpression(QString& text)
{
    static const QRegularExpression opening(R"(\(\s*command(?=[\s")]))",
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression item(
        R"re(\s*(?:"(?<text>(?:[^"\\]|\\.)*)"|'\((?<point>[^()]*)\)|(?<number>[-+.\d][^\s()"]*)|(?<end>\)\s?)))re");
    static const QRegularExpression escape(R"(\\(.))");
    const auto matchAt = [&](const QRegularExpression& pattern, qsizetype offset) {
        return pattern.match(text, offset, QRegularExpression::NormalMatch,
                             QRegularExpression::AnchorAtOffsetMatchOption);
    };

    QString lines;
    QRegularExpressionMatch match = matchAt(opening, 0);
    while (match.hasMatch() && (match = matchAt(item, match.capturedEnd())).hasMatch()) {
        if (match.hasCaptured(u"end")) {
            text = text.mid(match.capturedEnd());
            return lines;
        }
        // Only one of the three has matched.
        lines += match.captured(u"text").replace(escape, "\\1") +
                 match.captured(u"point").simplified().replace(u' ', u',') + match.captured(u"number") +
                 u'\n';
    }
    return std::nullopt;
}
