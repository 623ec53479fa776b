/*
 * Converts text between UTF-8, Latin-1 and QString, and shortens it without splitting a character
 * of valid text.
 */
#include "platform/base/Unicode.h"

#include <QStringDecoder>

std::string toUtf8(QStringView text)
{
    return text.toUtf8().toStdString();
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QString fromNarrow(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on the conversion to QString; decode() alone gives a lazy result, and
    // hasError() would be asked too early. A lone byte E9 fails as UTF-8 and becomes the Latin-1
    // é.
    const QString decoded = decoder.decode(QByteArrayView(text.data(), std::ssize(text)));
    return decoder.hasError() ? QString::fromLatin1(text.data(), std::ssize(text)) : decoded;
}

std::u16string_view cutText(std::u16string_view text, std::size_t maxUnits)
{
    if (text.size() <= maxUnits)
        return text;
    const bool splitsPair =
        maxUnits > 0 && QChar::isHighSurrogate(text[maxUnits - 1]) && QChar::isLowSurrogate(text[maxUnits]);
    return text.substr(0, splitsPair ? maxUnits - 1 : maxUnits);
}

std::string_view cutText(std::string_view text, std::size_t maxUnits)
{
    if (text.size() <= maxUnits)
        return text;
    // A sequence has at most three continuation bytes; a longer run is not UTF-8 and is cut anywhere.
    for (std::size_t back = 0; back <= 3 && back <= maxUnits; ++back) {
        // This is the first byte left out. With bytes 61 C3 A9 and a limit of 2, A9 is a
        // continuation and C3 is not, so only 61 stays.
        if ((static_cast<unsigned char>(text[maxUnits - back]) & 0xC0) != 0x80)
            return text.substr(0, maxUnits - back);
    }
    return text.substr(0, maxUnits);
}
