#pragma once

#include <QStringList>

/// The program's folders and files. Asking for a path creates nothing.
class CDirIni {
public:
    /// Read-only, shared with the maker's other products: archivers, tile lists, install defaults.
    static QString sharedInstallFolder();
    static QString installDefaultsFile();

    /// The first of `names` in the shared install folder, else the first on the PATH; empty when there is
    /// none. The archivers are looked up this way.
    static QString sharedProgram(const QStringList& names);

    /// Read-only: the language file and the image converter.
    static QString programFolder();
    static QString languageFile();

    /// Per user: the settings file and the grid layout.
    static QString userProgramFolder();
    static QString settingsFile();

    /// Per user: the default folders of the height tiles.
    static QString srtm1Folder();
    static QString srtm3Folder();

    /// The default folder of the user's trails, among their documents.
    static QString dataFolder();

    /// The folders in which the spreadsheet program "localc" may be, in search order, each ending in a
    /// separator: the system's program folders, then those of the office suites installed under "/opt".
    static QStringList spreadsheetFolderCandidates();
    /// Whether the folder holds the spreadsheet program as a file that may be run.
    static bool holdsSpreadsheetProgram(const QString& folder);

    /// The day the program was last updated, as "2 June 1964" in the loaded language.
    static QString FechaPrograma();
};
