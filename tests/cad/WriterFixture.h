#pragma once

#include "cad/CDibujar.h"
#include "terrain/model/CMDTVar.h"
#include "tests/support/HostTest.h"

#include <QTemporaryDir>

#include <initializer_list>

/// Keeps what the writer shows in the progress window.
struct RecordedProgress : Progress {
    QStringList texts;
    QStringList counts;

    void EscribirTexto(const QString& text) override { texts << text; }
    void EscribirTexto1(const QString& text) override { counts << text; }
};

/// An empty drawing, terrain records made by hand and pictures in a temporary folder.
class WriterTest : public HostTest {
protected:
    static void addPoints(LinkedList<_PUNTOS>& list, std::initializer_list<Point3> points)
    {
        for (const Point3& point : points)
            CMDTVar::IncluyeDato(list, point);
    }

    static _CONTORNOS& addPolyline(LinkedList<_CONTORNOS>& list, std::initializer_list<Point3> points,
                                   bool closed = false)
    {
        _CONTORNOS* polyline = CMDTVar::IncluyeDato(list, {}, true, closed, false);
        addPoints(polyline->inicio, points);
        return *polyline;
    }

    static void addContour(LinkedList<_CURVASNIVEL>& list, double level, std::initializer_list<Point3> points)
    {
        addPoints(CMDTVar::IncluyeDato(list, level)->inicio, points);
    }

    /// A triangle of the model's own kind: its first two edges start at the leftmost corner.
    void addTriangle(const Point3& left, const Point3& b, const Point3& c)
    {
        _PUNTOS* corners[3];
        int i = 0;
        for (const Point3& corner : {left, b, c})
            corners[i++] = CMDTVar::IncluyeDato(modelPoints, corner);
        _LINEAS* e1 = CMDTVar::IncluyeDato(modelEdges, corners[0], corners[1]);
        _LINEAS* e2 = CMDTVar::IncluyeDato(modelEdges, corners[0], corners[2]);
        _LINEAS* e3 = CMDTVar::IncluyeDato(modelEdges, corners[1], corners[2]);
        CMDTVar::IncluyeDato(triangles, e1, e2, e3);
    }

    /// A PNG picture of that size in pixels: blue above green.
    QString picture(const QString& name, int width, int height);

    CDibujar writer;
    QTemporaryDir folder;
    LinkedList<_PUNTOS> modelPoints;
    LinkedList<_LINEAS> modelEdges;
    LinkedList<_TRIANGULOS> triangles;
};
