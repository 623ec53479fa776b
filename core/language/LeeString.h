#pragma once

// Every text passes through LeeString() before it is shown. The literal is both the key into the language
// table and the fallback; its translations belong in resources/Caminova.lng.txt.

#include "core/language/StringTable.h"

#include <QString>

/// The translation of `text`, or `text` itself when there is none.
[[nodiscard]] QString LeeString(const QString& text);

/// The translation of an entry of the string table; empty for an unknown id.
[[nodiscard]] QString LeeString(unsigned nID);

/// Translates `str` in place, after loading entry `nID` of the string table into it unless that is -1.
/// False when there is no translation.
bool LeeString(QString& str, unsigned nID);

/// Translates the UTF-8 text in a buffer of `size` bytes in place, cut to fit without splitting a character.
/// False, with `st` unchanged, when there is no translation.
bool LeeString(char* st, int size);
