/*
 * Saves the map widget's picture to disk, with the format taken from the file name. The checks run
 * from cheap to costly: map, format, picture, encoding, and only then the file is opened. Success
 * is reported by the commit at the end.
 */
#include "dialogs/CGraficoRutas.h"

#include "core/settings/CDefectoSendaro.h"
#include "platform/base/ByteWriter.h"
#include "platform/map/MapWidget.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>

CGraficoRutas::CGraficoRutas(CDefectoSendaro* defecto, CLibreriaSendaro* libreria, QWidget* parent)
    : QWidget(parent), dft(defecto), lib(libreria)
{
}

void CGraficoRutas::paintEvent(QPaintEvent*) {}

QString CGraficoRutas::defaultImagePath() const
{
    const QString trailFile = dft ? dft->ficheroRutas.toQString() : QString();
    // Trail files written elsewhere may hold either separator.
    const qsizetype separator = std::max(trailFile.lastIndexOf('/'), trailFile.lastIndexOf('\\'));
    // Without a separator the search gives -1 and the whole name is kept. For "a\walk.trl" it
    // gives 1, so the title is "walk.trl" and the picture "walk.trl.jpg".
    const QString title = trailFile.isEmpty() ? QString("NoName") : trailFile.mid(separator + 1);
    const QString folder = dft ? dft->dirImagenes.toQString() : QString();
    return QDir(folder).filePath(title + ".jpg");
}

bool CGraficoRutas::grabarImagenDisco(const QString& name)
{
    if (!mapa)
        return false;
    const QString path = name.isEmpty() ? defaultImagePath() : name;
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // Tested before the map is grabbed, so an unusable name costs no picture.
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    const QImage picture = mapa->GrabImage();
    if (picture.isNull())
        return false;

    // Encoded whole before the file is touched, so that a failure of the encoder leaves no file.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(picture))
        return false;
    ByteWriter file(path);
    if (!file.isOpen())
        return false;
    file.writeText(std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())));
    return file.commit();
}
