#pragma once

#include <QString>

/// A message box with the error icon and the caption "Error!". `text` is already translated.
void showError(const QString& text);
