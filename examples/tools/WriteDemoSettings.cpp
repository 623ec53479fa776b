// write_demo_settings TRAILS.trl
// Writes the settings file of the user in HOME, as the program would after opening that trail file: it names
// the file and its folder. Every other setting has its default. The path is kept as it is given, so that a
// script run from the same folder knows the caption that the window will show.

#include "core/settings/CDefectoSendaro.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: write_demo_settings TRAILS.trl\n", stderr);
        return 2;
    }
    const QString trails = QFile::decodeName(argv[1]);
    CDefectoSendaro settings;
    settings.ficheroRutas = trails;
    settings.dirDatos = QFileInfo(trails).path();
    // The destructor writes the file again, but cannot say whether it could.
    return settings.EscribirFicheroDefecto() ? 0 : 1;
}
