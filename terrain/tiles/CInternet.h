#pragma once

#include <QString>

/// Downloads files, blocking, and tells the command line how it goes.
class CInternet {
public:
    enum Result : int {
        Saved = 0,
        AlreadyThere = 1,
        CannotCreateFile = 2,
        CannotOpenAddress = 3,
        TransferFailed = 4, ///< No answer in 5 s, a lost connection, a status other than 200, too many bytes.
    };

    /// Larger files are refused.
    explicit CInternet(qint64 maxBytes) : maxBytes_(maxBytes) {}

    /// Saves `_url` + `filename` under that name in the existing folder `_dir`. `_url` ends in '/'. After a
    /// failure the folder is as it was. `sobreescribir` false keeps a file that is already there.
    Result GetFile(const QString& _url, const QString& _dir, const QString& filename,
                   bool sobreescribir) const;

private:
    qint64 maxBytes_;
};
