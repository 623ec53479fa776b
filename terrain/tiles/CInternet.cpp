/*
 * Fetches one file into a folder and turns the outcome of the HTTP transfer into a `Result`,
 * printing messages on the way. The same file name completes both the address and the local path.
 */
#include "terrain/tiles/CInternet.h"

#include "core/language/LeeString.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/Unicode.h"
#include "platform/net/HttpClient.h"

#include <QDir>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaxErrorText = 63;

void printRuled(const QStringList& words)
{
    acutPrintf("\n%s", qUtf8Printable(words.join(' ')));
    acutPrintf("\n-----------------------------------");
}

} // namespace

CInternet::Result CInternet::GetFile(const QString& _url, const QString& _dir, const QString& filename,
                                     bool sobreescribir) const
{
    const QString path = QDir(_dir).filePath(filename);
    // Checked before a client exists, so a file that is kept costs no network traffic.
    if (!sobreescribir && QFile::exists(path)) {
        printRuled({path, LeeString("ya existe en el directorio")});
        return AlreadyThere;
    }

    HttpClient client({.userAgent = "SRTM Session",
                       .connectTimeout = 5s,
                       .connectRetries = 1,
                       .receiveTimeout = 5s,
                       .maxBytes = maxBytes_,
                       .chunkBytes = 500'000});
    // The client enforces the size limit and the time-outs; the callback only reports the bytes
    // read.
    const HttpResult result = client.download(_url + filename, path, [&](qint64 bytes) {
        printRuled({LeeString("Leido"), QString::number(bytes), LeeString("bytes del archivo"), filename});
    });

    // A bad address is reported by its result alone, while the other failures also print a line.
    // Whatever has no case of its own, such as a time-out, counts as a failed transfer.
    switch (result.error) {
    case HttpError::None:
        return Saved;
    case HttpError::BadAddress:
        return CannotOpenAddress;
    case HttpError::CannotCreateFile:
    case HttpError::CannotWriteFile:
        printRuled({LeeString("Se ha producido un error al intentar crear el archivo"), path});
        return CannotCreateFile;
    default:
        acutPrintf("\n%s with the %s file", toUtf8(cutText(toView(result.message), kMaxErrorText)).c_str(),
                   qUtf8Printable(filename));
        return TransferFailed;
    }
}
