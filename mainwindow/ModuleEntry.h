#pragma once

#include <cstdint>

class CEditorReactor;
class CSendaroDlg;

// The module's state between the host's calls.

/// The one main window object: null until the command first runs, then the same object until unload.
extern CSendaroDlg* IniDlg;
/// The main window is open (not closed by the user).
extern bool Iniciado;
/// Made by the first run of the command, deleted at unload.
extern CEditorReactor* EditorReactor;
/// The answer to the host's keep-focus query; false only while the user picks in the drawing.
extern bool ConservarFocus;
/// What the install defaults chose: the language and the install layout.
extern std::int32_t queIdioma;
extern std::int32_t quePrograma;

/// At load: install defaults, language, translated names, the command CAMINOVA and the hint.
void initApp();

/// At unload: the window and its object (which writes the settings), the command and the reactor.
void unloadApp();

/// The command CAMINOVA: opens the main window, or says that it is open.
void MyArxCmd();
