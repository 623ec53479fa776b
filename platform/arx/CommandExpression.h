#pragma once

#include <QString>

#include <optional>

/// Takes an expression such as (command "_LINE" '(0 0 0) "5,5" "") off the start of `text` and returns its
/// arguments as they would be typed, a line each. Empty when something else stands there: this is the only
/// piece of Lisp the host understands.
std::optional<QString> takeCommandExpression(QString& text);
