#pragma once

// Where the folders of a Windows installation are on Linux. No other code decides that.

#include <QString>

namespace KnownFolders {

/// The read-only tree of install files: the environment's "ProgramFiles" or else its "ProgramFiles(x86)";
/// without either, "share/caminova" beside the folder that holds the running module.
QString programFiles();

/// The environment's "ProgramFiles(x86)" and "ProgramW6432"; empty when not set.
QString programFilesX86();
QString programW6432();

/// The root of the system's own folders (/usr, /opt), in which other programs are installed: the
/// environment's "SystemDrive", or "/" when that is not set.
QString systemRoot();

/// The user's XDG folders. The first two take what a Windows program writes into its install folder.
QString userConfig();
QString userData();
QString userCache();
QString documents();

} // namespace KnownFolders
