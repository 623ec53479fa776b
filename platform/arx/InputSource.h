#pragma once

#include "platform/arx/CadPoint.h"

#include <QString>

#include <optional>
#include <variant>

struct Prompt {
    enum Kind { kText, kPoint, kCorner, kEntity };

    QString text;
    /// A click answers every kind but kText.
    Kind kind = kText;
    /// Where the line to a point, or the rectangle to a corner, starts.
    std::optional<CadPoint> base = {};
    /// Whether only the end of the line, and not a blank, ends a typed answer.
    bool allowBlanks = false;
};

struct Escape {};

struct Click {
    CadPoint point;
    /// How far from the point an entity may lie to be picked.
    double reach;
};

/// What the user did: pressed Escape, entered a line of text, or clicked in the drawing.
using UserAction = std::variant<Escape, QString, Click>;

/// Answers the prompts while it lives: the window, a script or a test. The newest source is asked; without
/// any, every prompt is cancelled.
class InputSource {
public:
    InputSource();
    virtual ~InputSource();
    Q_DISABLE_COPY_MOVE(InputSource)

    static InputSource* current();

    /// Returns when the user has acted.
    virtual UserAction waitForAction(const Prompt& prompt) = 0;
    /// Hears of reportError(), for a source that cannot correct itself as a person would.
    virtual void errorReported(const QString& /*text*/) {}
};

/// Prints the text on a line of its own and tells the current input source.
void reportError(const QString& text);
