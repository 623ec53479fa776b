#pragma once

#include <QWidget>

class CDefectoSendaro;
class CLibreriaSendaro;
class MapWidget;

/// The capture of the map as a picture file. It stands hidden on the map's rectangle of the main window and
/// paints nothing; what it saves is the map widget's own picture, so that a capture is whole also when the
/// map is covered by another window or the main window is hidden.
class CGraficoRutas : public QWidget {
public:
    explicit CGraficoRutas(CDefectoSendaro* defecto = nullptr, CLibreriaSendaro* libreria = nullptr,
                           QWidget* parent = nullptr);

    /// Not owned.
    CDefectoSendaro* dft;
    CLibreriaSendaro* lib;
    /// The map whose picture is saved; set by the host, not owned.
    MapWidget* mapa = nullptr;

    /// Saves the map to `name`, or without a name to "<trail file name>.jpg" in the Images folder of the
    /// settings. The format follows the last suffix of the name, in any case. False, with no file written
    /// and an older file of that name unchanged, when there is no map, the suffix has no image format or the
    /// file cannot be written.
    bool grabarImagenDisco(const QString& name = {});

    /// Where a capture without a name goes: the trail file's name, extension included, with ".jpg", or
    /// "NoName.jpg" without a trail file, in the Images folder.
    QString defaultImagePath() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
