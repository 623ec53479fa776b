#pragma once

#include "controls/TableSendaro.h"
#include "core/settings/CDefectoSendaro.h"
#include "tests/support/TestSupport.h"
#include "trail/CLibreriaSendaro.h"

#include <QTemporaryDir>

/// What the table told its host, in order.
struct TableEvents : ControlEventReceiver {
    void onControlEvent(unsigned message, int code, void* record) override;

    /// The codes, leaving out those of the given ones.
    std::vector<int> codesBut(std::initializer_list<int> ignored) const;

    std::vector<int> codes;
    std::vector<void*> records;
};

/// A trail table over a library of its own, sized as the main window shows it.
class TableFixture : public testing::Test {
protected:
    TableFixture();

    /// A trail of `points` track points a minute apart along a line, 10 m apart, rising 2 m each.
    _RUTA* addTrail(int points, int wayPoints = 0);
    void refill();

    GridModel& model() { return table.ultraDataSource1; }
    GridView& grid() { return table.ultraGrid1; }

    QModelIndex index(const GridRow& row, const char* key);
    QVariant value(const GridRow& row, const char* key) { return index(row, key).data(Qt::EditRole); }
    QString text(const GridRow& row, const char* key) { return index(row, key).data().toString(); }
    bool edit(const GridRow& row, const char* key, const QVariant& to)
    {
        return model().setData(index(row, key), to);
    }
    GridCell cell(const GridRow& row, const char* key) { return {row, row.Band().ColumnIndex(key)}; }

    /// Opens the cell's editor as a user's double click would.
    QWidget* openEditor(const GridRow& row, const char* key);

    /// A thumbnail of one colour in the "min" folder of the fixture's folder.
    QString thumbnail(const QString& name, QColor colour);

    QTemporaryDir folder;
    CLibreriaSendaro lib;
    CDefectoSendaro dft;
    bool modificado = false;
    QString status;
    TableEvents received;
    TableSendaro table;
};

/// Where a case of a table stands, for its failure message.
std::string where(const GridRow& row, const char* key);
