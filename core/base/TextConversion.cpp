/*
 * Converts text both ways, out as UTF-8 but in as Latin-1.
 */
#include "core/base/TextConversion.h"

QByteArray widetochar(QStringView text)
{
    return text.toUtf8();
}

QString chartowide(const char* text)
{
    return QString::fromLatin1(text);
}
