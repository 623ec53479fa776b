/*
 * Sets up a trail table tied to a library, settings and an event recorder of its own, and supplies
 * regular sample data for it. Tests add trails to the library, call refill() to rebuild the grid's
 * rows in one update, and only then look up rows and cells. The recorder keeps codes and records
 * in two parallel lists, in order of arrival.
 */
#include "tests/controls/TableFixture.h"

#include "core/language/ProgramTexts.h"

#include <QDir>
#include <QImage>

void TableEvents::onControlEvent(unsigned message, int code, void* record)
{
    EXPECT_EQ(message, WM_TABLESENDARO);
    const bool aboutARecord =
        code == TABLE_TRAIL_PHOTO_NEXT || code == TABLE_WAYPOINT_PHOTO_NEXT || code == TABLE_EXPORTING_TRAIL;
    // The three codes above must bring a record, and the others must bring none.
    EXPECT_EQ(record != nullptr, aboutARecord) << "code " << code;
    codes.push_back(code);
    records.push_back(record);
}

std::vector<int> TableEvents::codesBut(std::initializer_list<int> ignored) const
{
    std::vector<int> kept;
    for (const int code : codes) {
        if (std::ranges::find(ignored, code) == ignored.end())
            kept.push_back(code);
    }
    return kept;
}

TableFixture::TableFixture()
{
    TraducirTextosPrograma();
    table.InitializeLayout();
    table.Papa = &received;
    table.lib = &lib;
    table.dft = &dft;
    table.modificado = &modificado;
    table.stringEstado = &status;
    table.resize(1200, 700);
}

_RUTA* TableFixture::addTrail(int points, int wayPoints)
{
    _RUTA* ruta = lib.IncluyeDato(lib.rutas);
    ruta->huso = 30;
    for (int i = 0; i < points; ++i) {
        _TRACKPOINT* point = lib.IncluyeDato(ruta->trackPoints);
        point->x = 440'000 + 10.0 * i;
        point->y = 4'470'000;
        point->latitud = 40.4 + 1e-4 * i;
        point->longitud = -3.7;
        point->zGPS = 600 + 2.0 * i;
        point->fecha = u"3/5/2011";
        // The index is the minute, padded to two digits: point 5 is at 10:05:00. Past 60 points it
        // is no longer a valid time.
        point->hora = QString("10:%1:00").arg(i, 2, 10, QChar('0'));
    }
    for (int i = 0; i < wayPoints; ++i) {
        _WAYPOINT* point = lib.IncluyeDato(ruta->wayPoints);
        point->nombre = QString("Way point %1").arg(i + 1);
        point->fecha = u"3/5/2011";
        point->hora = u"9:05:07";
        point->zGPS = 700;
    }
    return ruta;
}

void TableFixture::refill()
{
    table.ultraGrid1.BeginUpdate();
    table.FillRows();
    table.ultraGrid1.EndUpdate();
}

QModelIndex TableFixture::index(const GridRow& row, const char* key)
{
    const int column = row.Band().ColumnIndex(key);
    // A key the band does not have gives a negative column; the check names the key.
    EXPECT_GE(column, 0) << key;
    return model().IndexOf(row, column);
}

QWidget* TableFixture::openEditor(const GridRow& row, const char* key)
{
    table.ultraGrid1.SetActiveCell({row, row.Band().ColumnIndex(key)});
    EXPECT_TRUE(table.ultraGrid1.EnterEditMode()) << key;
    return table.ultraGrid1.ActiveEditor();
}

QString TableFixture::thumbnail(const QString& name, QColor colour)
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder.filePath("min/" + name + "_min.jpg");
    QDir().mkpath(folder.filePath("min"));
    EXPECT_TRUE(picture.save(path));
    return path;
}

// Copes with an invalid row, whose band must not be asked for: it reads "no row" and the key.
std::string where(const GridRow& row, const char* key)
{
    return (row.IsValid() ? row.Band().Key().toStdString() + " " + std::to_string(row.Index()) : "no row") +
           " " + key;
}
