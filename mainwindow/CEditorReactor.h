#pragma once

#include "platform/arx/AcEditor.h"

#include <cstdint>

/// Tells the window's drawing commands whether a host command is running, so that they do not pick in the
/// drawing meanwhile.
///
/// It is made while the first CAMINOVA runs, so the first thing it hears is that command's end: `cuantos`
/// rests at -1 between commands, is 0 inside one and 1 inside a transparent command within another.
class CEditorReactor : public AcEditorReactor {
public:
    /// Joins the editor.
    CEditorReactor();
    /// Leaves it.
    ~CEditorReactor() override;

    void commandWillStart(const QString& name) override;
    void commandEnded(const QString& name) override;
    void commandCancelled(const QString& name) override;
    void commandFailed(const QString& name) override;

    bool ComandoActivo = false;
    std::int32_t cuantos = 0;

private:
    void commandFinished();
    void print() const;
};
