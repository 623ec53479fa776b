/*
 * Keeps a running count of the editor's commands and prints it at each change. Construction and
 * destruction both look up the editor, so it must exist at both moments.
 */
#include "mainwindow/CEditorReactor.h"

#include "platform/arx/CommandLine.h"

namespace {

AcEditor& theEditor()
{
    return *acrxSysRegistry().at<AcEditor>("AcEditor");
}

} // namespace

CEditorReactor::CEditorReactor()
{
    theEditor().addReactor(this);
}

CEditorReactor::~CEditorReactor()
{
    theEditor().removeReactor(this);
}

void CEditorReactor::commandWillStart(const QString&)
{
    ++cuantos;
    ComandoActivo = true;
    print();
}

void CEditorReactor::commandEnded(const QString&)
{
    commandFinished();
}

void CEditorReactor::commandCancelled(const QString&)
{
    commandFinished();
}

void CEditorReactor::commandFailed(const QString&)
{
    commandFinished();
}

void CEditorReactor::commandFinished()
{
    --cuantos;
    // When a transparent command ends, the count falls from 1 to 0 and the flag stays true; the
    // outer command's end takes it to -1 and clears the flag.
    ComandoActivo = cuantos == 0;
    print();
}

void CEditorReactor::print() const
{
    acutPrintf("\ncuantos= %1d ComandoActivo= %s", cuantos, ComandoActivo ? "true" : "false");
}
