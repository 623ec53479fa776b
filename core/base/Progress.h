#pragma once

#include <QString>

/// Where a long operation tells what it is doing. The progress window implements it; logic takes a pointer
/// to it, null for "show nothing", and so stays free of windows.
class Progress {
public:
    virtual ~Progress() = default;

    /// The first, multi-line text: the steps done so far.
    virtual void EscribirTexto(const QString& text) = 0;

    /// The second line: the running counter.
    virtual void EscribirTexto1(const QString& text) = 0;
};
