#pragma once

#include <QByteArray>
#include <QString>

/// Wide text in the system's 8-bit encoding, UTF-8, whatever its length. Null gives null.
QByteArray widetochar(QStringView text);

/// Each byte as the character of the same code. Null gives null.
/// This undoes widetochar() for ASCII only: use fromNarrow() for names and paths.
QString chartowide(const char* text);
