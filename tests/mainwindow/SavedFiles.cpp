/*
 * Prepares and inspects the files that the main window's tests rely on: the settings helpers all
 * work on the one path CDirIni::settingsFile(), and the trail file is built through the library's
 * own writer.
 */
#include "tests/mainwindow/SavedFiles.h"

#include "core/settings/CDefectoSendaro.h"
#include "core/settings/CDirIni.h"
#include "tests/support/TestSupport.h"
#include "trail/CLibreriaSendaro.h"

#include <QFile>
#include <QTemporaryDir>

void removeSettings()
{
    QFile::remove(CDirIni::settingsFile());
}

void changeSettings(const std::function<void(CDefectoSendaro&)>& change)
{
    CDefectoSendaro settings;
    // The result is not checked, because having no file is allowed: the change then applies to the
    // defaults.
    settings.LeerFicheroDefecto();
    change(settings);
    ASSERT_TRUE(settings.EscribirFicheroDefecto());
}

void readSettings(const std::function<void(const CDefectoSendaro&)>& look)
{
    // Taken before the object exists, to compare with the file after its destructor has run.
    const QByteArray before = readFile(CDirIni::settingsFile());
    {
        CDefectoSendaro settings;
        EXPECT_TRUE(settings.LeerFicheroDefecto());
        look(settings);
    }
    // Its destructor has written what it read.
    EXPECT_EQ(readFile(CDirIni::settingsFile()), before);
}

QByteArray twoTrailFile()
{
    CLibreriaSendaro library;
    for (const char* name : {"First", "Second"}) {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        ruta->nombre = QString(name);
        CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        CLibreriaSendaro::IncluyeDato(ruta->wayPoints)->nombre = QString("Flag");
    }
    // The folder is deleted on return, so the caller gets the bytes and not a path.
    const QTemporaryDir folder;
    const QString path = folder.filePath("two.trl");
    EXPECT_TRUE(library.EscribirFicheroRutas(path));
    return readFile(path);
}
