#pragma once

#include "core/settings/StoredSettings.h"

/// The program's settings, tied to the settings file. Windows edit the fields in place.
class CDefectoSendaro : public StoredSettings {
public:
    /// Sets every default, in the loaded language, and creates the user's data, tile and settings folders.
    /// It does not read the settings file.
    CDefectoSendaro();

    /// Saves the settings; a failure is reported on the command line.
    ~CDefectoSendaro();

    Q_DISABLE_COPY_MOVE(CDefectoSendaro)

    /// Replaces the fields only from a complete file. False when the file is missing or short; a file of
    /// another version is ignored, which is no failure.
    bool LeerFicheroDefecto();

    /// A failure leaves the previous file as it was.
    bool EscribirFicheroDefecto() const;

    /// The same, reporting a failure on the command line.
    bool saveReportingFailure() const;

private:
    void createFolders() const;

    QString settingsFile_;
};
