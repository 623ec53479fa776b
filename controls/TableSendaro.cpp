/*
 * Serves a grid with the trails of a library and writes edits back into the records. The
 * constructor builds the bands and registers the table as data provider; FillRows() then sizes the
 * rows and has to run again whenever the trail list changes. A cell is read through
 * CellDataRequested(), which finds the trail's TrailRowCache by the root row's tag and the point
 * by its position; an edit takes the same way through CellDataUpdated() and ends in stored().
 * RowCountChanged(), RowsRemoved() and RowRefreshed() drop what a change has made stale in that
 * cache.
 */
#include "controls/TableSendaro.h"

#include "controls/TableSendaroColumns.h"

#include "core/language/LeeString.h"
#include "core/language/ProgramTexts.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/base/NumberText.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"
#include "trail/TrailPoints.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// A record's 100 shows as 328.08, and an edit of 328.08 is stored as 100 again; both directions go
// through FeetFactor().
constexpr double kFeet = 3.2808;
/// Thumbnails kept in memory; beyond this the kept ones are dropped and read again when shown.
constexpr int kThumbnailsKept = 256;

// One column of a band, as addColumns() hands it to the grid. An entry's place in its table
// becomes the column index, and the cell methods switch on the constants of rutas, tps and wps, so
// a column added or moved here needs the same change there.
struct ColumnDefinition {
    const char* key;
    GridValueType type;
    bool editable = false;
    const char* format = "";
    int maxLength = 0;
    // Key of a value list that InitializeLayout() fills; empty for a column without a list of
    // choices.
    const char* list = "";
    int width = 70;
    bool link = false;
    GridEditor editor = GridEditor::Default;
};

using T = GridValueType;

// The keys are the English captions. The widths are shares of the grid's width.
const ColumnDefinition kRutasColumns[] = {
    {"Number", T::Decimal, true, "", 0, "", 50},
    {"User", T::Text, true, "", 255, "", 90},
    {"Name", T::Text, true, "", 255, "", 150},
    {"Description", T::Text, true, "", 499, "", 180},
    {"Technical difficulty", T::Text, true, "", 0, "lista2", 90},
    {"Activity type", T::Text, true, "", 0, "lista1", 100},
    {"Location", T::Text, true, "", 255, "", 100},
    {"Date recorded", T::DateTime, true, "d", 0, "", 80},
    {"Date uploaded", T::DateTime, true, "d", 0, "", 80},
    {"URL", T::Text, true, "", 255, "", 100, true},
    {"Photos count", T::Decimal, false, "D", 0, "", 50},
    {"Photos", T::Picture, false, "", 0, "", 60},
    {"Loop", T::Boolean, false, "", 0, "", 40},
    {"Distance", T::Double, false, "F3"},
    {"Elevation max.", T::Double, false, "F3"},
    {"Elevation min.", T::Double, false, "F3"},
    {"Elevation gain uphill", T::Double, false, "F3"},
    {"Elevation gain downhill", T::Double, false, "F3"},
    {"Time", T::Text, false, "", 0, "", 110},
    {"Trackpoints number", T::Decimal, false, "D"},
    {"Waypoints number", T::Decimal, false, "D"},
    {"UTM Zone", T::Int16, false, "", 0, "", 50},
};

// Date and Time both receive the point's full moment from trackPointCell(); their formats alone
// make one show the day and the other the clock.
const ColumnDefinition kTpsColumns[] = {
    {"Number", T::Decimal, true, "", 0, "", 60},         {"Latitude", T::Double, false, "F10", 0, "", 110},
    {"Longitude", T::Double, false, "F10", 0, "", 110},  {"Elevation GPS", T::Double, true, "F3", 0, "", 90},
    {"UTM Y", T::Double, false, "F3", 0, "", 100},       {"UTM X", T::Double, false, "F3", 0, "", 100},
    {"UTM Z ", T::Double, false, "F3", 0, "", 90},       {"Date", T::DateTime, false, "d", 0, "", 90},
    {"Time", T::DateTime, false, "HH:mm:ss", 0, "", 80},
};

const ColumnDefinition kWpsColumns[] = {
    {"Number", T::Decimal, true, "", 0, "", 50},
    {"Pictograph", T::Text, true, "", 0, "lista3", 100},
    {"Name", T::Text, true, "", 255, "", 130},
    {"Description", T::Text, true, "", 255, "", 160},
    {"Photos count", T::Decimal, false, "", 0, "", 50},
    {"Photos", T::Picture, false, "", 0, "", 60},
    {"Latitude", T::Double, false, "F10", 0, "", 110},
    {"Longitude", T::Double, false, "F10", 0, "", 110},
    {"Elevation GPS", T::Double, true, "F3", 0, "", 90},
    {"UTM Y", T::Double, false, "F3", 0, "", 100},
    {"UTM X", T::Double, false, "F3", 0, "", 100},
    {"UTM Z", T::Double, false, "F3", 0, "", 90},
    {"URL", T::Text, true, "", 255, "", 100, true},
    {"Date", T::DateTime, true, "d", 0, "", 90},
    {"Time", T::DateTime, true, "HH:mm:ss", 0, "", 80, false, GridEditor::Time},
};

// N is deduced from the array, so a column table can grow without a separate count to keep in
// step.
template <std::size_t N>
void addColumns(GridBand& band, const ColumnDefinition (&columns)[N])
{
    for (const ColumnDefinition& definition : columns) {
        GridColumn& column = band.AddColumn(definition.key, definition.type);
        column.AllowEdit = definition.editable;
        column.Format = definition.format;
        column.MaxLength = definition.maxLength;
        column.ValueList = definition.list;
        column.Width = definition.width;
        column.Editor = definition.editor;
        if (*definition.list)
            column.CellLook.TextAlign = Qt::AlignLeft;
    }
}

/// The format with each "%1d" replaced by the next number. Formats come from the language file, so they
/// never reach printf.
QString withNumbers(QString format, std::initializer_list<long long> numbers)
{
    // The search resumes behind each inserted number, so replacements run from left to right and
    // never look into their own digits: {2, 45} turns "%1d Hours %1d minutes" into "2 Hours 45
    // minutes". Numbers without a placeholder are dropped, and placeholders without a number stay
    // in the text.
    qsizetype from = 0;
    for (const long long number : numbers) {
        const qsizetype at = format.indexOf("%1d", from);
        if (at < 0)
            break;
        const QString text = formatText("%lld", number);
        format.replace(at, 3, text);
        from = at + text.size();
    }
    return format;
}

/// The duration of a trail: whole hours and whole minutes, both cut toward zero.
QString durationText(double hours)
{
    // 2.75 hours splits into 2 and 0.75 * 60 = 45; 0.5 hours splits into 0 and 30, which takes the
    // text without hours.
    const double wholeHours = std::trunc(hours);
    const long long minutes = static_cast<long long>(std::trunc((hours - wholeHours) * 60));
    if (wholeHours == 0)
        return withNumbers(LeeString("%1d minutes"), {minutes});
    return withNumbers(LeeString("%1d Hours %1d minutes"), {static_cast<long long>(wholeHours), minutes});
}

QDateTime toDateTime(CFechaHora::DateTime moment)
{
    // The record's clock time as it stands: no time zone moves it.
    return QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC);
}

QString dateText(const QVariant& value)
{
    // Day, month and year go in without leading zeros, so the third of May begins with "3/5/".
    const QDate date = value.toDateTime().date();
    return formatText("%d/%d/%d", date.day(), date.month(), date.year());
}

QString timeText(const QVariant& value)
{
    // No leading zeros here either: five minutes past nine becomes "9:5:0".
    const QTime time = value.toDateTime().time();
    return formatText("%d:%d:%d", time.hour(), time.minute(), time.second());
}

/// "integer value of the text": its leading integer, 0 without one.
std::int32_t integerOf(const QVariant& value)
{
    return parseInt(QStringView(value.toString())).value_or(0);
}

/// The name at a code that came from a file; empty when the code is outside the table.
template <std::size_t N>
QVariant nameAt(const NameTable<N>& names, std::int32_t code)
{
    if (code < 0 || code >= std::int32_t(N))
        return {};
    return names[code].toQString();
}

// Items are numbered from 1 while the records' codes start at 0, so code 0 is item 1; the store
// methods take that 1 off again. Emptying the list first keeps a second call from doubling the
// names.
template <std::size_t N>
void fillList(GridValueList& list, const NameTable<N>& names)
{
    list.Items.clear();
    for (std::size_t value = 1; value <= N; ++value)
        list.Items.push_back({int(value), names[value - 1].toQString()});
}

GridLook gradient(QColor top, QColor bottom)
{
    GridLook look;
    look.BackColor = top;
    look.BackColor2 = bottom;
    return look;
}

} // namespace

/// What the table keeps of one trail, with the trail's root row.
struct TrailRowCache : GridRowTag {
    explicit TrailRowCache(_RUTA* trail) : ruta(trail) {}

    // Not owned. It points at a record of the library's list, so the tag must not outlive a change
    // of that list; FillRows() drops the old tags for this reason.
    _RUTA* ruta;
    // One value for each TrailStatistic code from 0 to 6, before any conversion to feet; empty
    // until stats() is first called.
    std::optional<std::array<double, 7>> statistics;
    /// What the host wrote into the "Time" cell; it goes when the statistics are dropped.
    std::optional<QString> duration;
    // Empty means not counted yet, which is different from a count of 0.
    std::optional<int> photos;
    std::vector<_TRACKPOINT*> trackPoints; ///< by position, once asked for
    std::vector<_WAYPOINT*> wayPoints;

    // For changes in which points there are: the two indexes hold bare pointers, so they must go
    // before a removed point could be reached through them.
    void forgetPoints()
    {
        trackPoints.clear();
        wayPoints.clear();
        forgetStatistics();
        photos.reset();
    }

    // The host's duration text goes too, or it would keep hiding the newly computed one. The photo
    // count stays, so callers after a change of photos reset it themselves.
    void forgetStatistics()
    {
        statistics.reset();
        duration.reset();
    }

    // Gives the point at a position without following the links each time: the list is walked once
    // to fill the index, and later calls only subscript it. A position outside the list gives
    // null. Only sizes are compared, so a change that leaves the number of points equal has to
    // empty the index by forgetPoints().
    template <class Point>
    static Point* at(std::vector<Point*>& index, const PointList<Point>& points, int position)
    {
        // The size tells whether the index still stands for the list; rows follow the list's changes.
        if (int(index.size()) != points.size()) {
            index.clear();
            index.reserve(points.size());
            for (Point& point : points)
                index.push_back(&point);
        }
        return position >= 0 && position < int(index.size()) ? index[position] : nullptr;
    }

    /// After the rows at `positions` (ascending) went with their points: the index without those points,
    /// true when it still stands for the list. An index that stood for the list before, and whose neighbours
    /// of each gap are now linked to each other, does; any other is emptied, to be built again when needed.
    template <class Point>
    static bool dropAt(std::vector<Point*>& index, const PointList<Point>& points,
                       const std::vector<int>& positions)
    {
        // An index that matched the list before the removal is longer than the list now by exactly
        // the removed points: 5 entries, 2 removed, 3 left in the list.
        if (index.size() != std::size_t(points.size()) + positions.size()) {
            index.clear();
            return false;
        }
        // Closes the gaps in place and keeps the order: from A B C D E with positions 1 and 3, A C
        // E remain and `kept` ends at 3. The positions must be ascending and without duplicates,
        // because `removed` only moves forward.
        std::size_t kept = 0;
        auto removed = positions.begin();
        for (std::size_t position = 0; position < index.size(); ++position) {
            if (removed != positions.end() && std::size_t(*removed) == position)
                ++removed;
            else
                index[kept++] = index[position];
        }
        index.resize(kept);
        for (std::size_t gap = 0; gap < positions.size(); ++gap) {
            // Each earlier gap has moved the later ones one place to the left: position 1 is
            // checked at 1 and position 3 at 3 - 1 = 2, so A must now link to C, and C to E. At
            // the front the list's first point is compared instead, and at the end the last point
            // must link to null. Checking only the gaps spares a walk over the whole list.
            const std::size_t at = std::size_t(positions[gap]) - gap;
            const Point* const before = at > 0 ? index[at - 1] : nullptr;
            const Point* const after = at < kept ? index[at] : nullptr;
            if ((before ? before->siguiente : points.first()) != after) {
                index.clear();
                return false;
            }
        }
        return true;
    }

    // All seven values are computed together at the first request and then kept, so repainting a
    // row does not compute them again. The returned reference holds until forgetStatistics() runs
    // or the cache is dropped.
    const std::array<double, 7>& stats()
    {
        if (!statistics) {
            statistics.emplace();
            for (int code = 0; code < 7; ++code)
                (*statistics)[code] = CLibreriaSendaro::DameDatosRuta(ruta, TrailStatistic(code), false);
        }
        return *statistics;
    }
};

// The band members are references into ultraDataSource1, which is declared before them and so
// already exists. The order of the child bands of rutas_ matters: track points become child band 0
// and way points child band 1, the numbers that FillRows() and the row getters use.
TableSendaro::TableSendaro(QWidget* parent)
    : QWidget(parent), ultraDataSource1("Rutas"), ultraGrid1(this), rutas_(ultraDataSource1.RootBand()),
      trackPoints_(rutas_.AddChildBand("TrackPoints")), tps_(trackPoints_.AddChildBand("tps")),
      wayPoints_(rutas_.AddChildBand("Waypoints")), wps_(wayPoints_.AddChildBand("wps"))
{
    // The columns have to exist first: setLooks() looks up the URL columns, and InitializeLayout()
    // walks the columns to set their captions.
    buildBands();
    bindEvents();
    ultraDataSource1.SetProvider(this);
    ultraGrid1.setModel(&ultraDataSource1);
    setLooks();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The grid is both a member and a child widget. Members are destroyed before QWidget deletes
    // its children, so the grid has left its parent by then and is not deleted twice.
    layout->addWidget(&ultraGrid1);
    InitializeLayout();
}

TableSendaro::~TableSendaro()
{
    // The model and the grid are still alive here; untying them now keeps them from calling a
    // provider whose members are already being destroyed.
    ultraDataSource1.SetProvider(nullptr);
}

void TableSendaro::buildBands()
{
    addColumns(rutas_, kRutasColumns);
    addColumns(tps_, kTpsColumns);
    addColumns(wps_, kWpsColumns);
    // These two bands serve as title strips between a trail and its points: one wide cell per row,
    // without column headers or row selectors. CellDataRequested() fills the cell with the counted
    // title.
    for (auto [band, key] : {std::pair{&trackPoints_, "Tracks"}, std::pair{&wayPoints_, "Ways"}}) {
        GridColumn& column = band->AddColumn(key);
        column.AllowEdit = false;
        column.Width = 1020;
        band->ShowColumnHeaders = false;
        band->ShowRowSelectors = false;
    }
    wayPoints_.ReadOnly = true;
}

void TableSendaro::setLooks()
{
    // The bold and the underlined font further down are copies of this one, so a new family or
    // size reaches them as well; the column headers have a font of their own.
    QFont font("Microsoft Sans Serif");
    font.setPointSizeF(8.25);
    ultraGrid1.setFont(font);
    QPalette palette = ultraGrid1.palette();
    palette.setColor(QPalette::Base, Qt::white);
    ultraGrid1.setPalette(palette);
    ultraGrid1.SetAutoFitColumns(true);
    ultraGrid1.SetShowGroupByBox(true);
    ultraGrid1.SetAllowRowFiltering(true);

    QFont headerFont("Arial");
    headerFont.setPointSizeF(10);
    headerFont.setBold(true);
    GridLook header = gradient({89, 135, 214}, {7, 59, 150});
    header.ForeColor = Qt::white;
    header.Font = headerFont;
    ultraGrid1.SetDefaultHeaderLook(header);
    GridLook selected = gradient({128, 128, 255}, Qt::blue);
    selected.ForeColor = Qt::white;
    ultraGrid1.SetSelectedRowLook(selected);

    QFont bold = font;
    bold.setBold(true);
    const GridLook teal = gradient({0, 192, 192}, {0, 128, 128});
    rutas_.HeaderLook = rutas_.RowSelectorLook = teal;
    rutas_.DragIndicatorColor = Qt::blue;

    const GridLook orange = gradient({255, 192, 128}, {255, 128, 0});
    tps_.HeaderLook = tps_.RowSelectorLook = orange;
    tps_.RowSelectorWidth = 50;
    trackPoints_.RowLook = orange;
    trackPoints_.RowLook.Font = bold;
    trackPoints_.RowLook.TextAlign = Qt::AlignCenter;

    const GridLook green = gradient({0, 192, 0}, {0, 128, 0});
    wps_.HeaderLook = wps_.RowSelectorLook = green;
    wayPoints_.RowLook = green;
    wayPoints_.RowLook.Font = bold;
    wayPoints_.RowLook.ForeColor = Qt::white;
    wayPoints_.RowLook.TextAlign = Qt::AlignCenter;

    QFont link = font;
    link.setUnderline(true);
    for (GridBand* band : {&rutas_, &wps_}) {
        // Found by its key, so the URL column may sit at a different index in each of the two
        // bands.
        GridColumn& url = band->Column(band->ColumnIndex("URL"));
        url.CellLook.ForeColor = Qt::blue;
        url.CellLook.Font = link;
    }
}

void TableSendaro::InitializeLayout()
{
    fillList(ultraDataSource1.AddValueList("lista1"), activity);
    fillList(ultraDataSource1.AddValueList("lista2"), rutaLevel);
    fillList(ultraDataSource1.AddValueList("lista3"), tipoWaypoints);
    for (GridBand* band : {&rutas_, &tps_, &wps_}) {
        for (int column = 0; column < band->ColumnCount(); ++column) {
            GridColumn& shown = band->Column(column);
            // The key keeps the English text while the caption changes, so a second call with
            // another language loaded translates from the key and not from an earlier translation.
            // The two title bands are left out, as their column headers are hidden.
            shown.Caption = shown.ToolTip = LeeString(shown.Key);
        }
    }
    ultraGrid1.viewport()->update();
}

// The order of steps matters: the old tags go first, then the root rows are counted, and each row
// gets its new tag before its child rows are sized. RowCountChanged(), reached by those changes,
// thus meets no tag that points into the old list.
void TableSendaro::FillRows()
{
    GridRowCollection& rows = ultraDataSource1.Rows();
    // The list has changed under the rows, so what they keep may name freed records; whoever hears of the
    // row changes below may read cells, which then find their trails by position.
    for (int index = 0; index < rows.Count(); ++index)
        rows.SetTag(index, nullptr);
    rows.SetCount(lib ? lib->rutas.size() : 0);
    if (!lib)
        return;
    int index = 0;
    for (_RUTA& ruta : lib->rutas) {
        rows.SetTag(index, std::make_unique<TrailRowCache>(&ruta));
        // Track points first and way points second, as the child bands of rutas_ are numbered. A
        // trail with 120 track points and 3 way points gets two title rows, the first with 120
        // rows below it and the second with 3.
        const int counts[] = {ruta.trackPoints.size(), ruta.wayPoints.size()};
        for (int band = 0; band < 2; ++band) {
            GridRowCollection& header = rows.ChildRows(index, band);
            // The title row is there even for a trail without points, and its text then shows 0.
            header.SetCount(1);
            header.ChildRows(0, 0).SetCount(counts[band]);
        }
        ++index;
    }
}

double TableSendaro::FeetFactor() const
{
    // Read at each call, while the records and the cached statistics stay unconverted. A change of
    // unit therefore needs a repaint but no new computing.
    return lib && lib->configuracion.enPies ? kFeet : 1.0;
}

// Leads from a row of any band to the cache of its trail, by way of the root row. Null without a
// library, for an invalid row and past the end of the trail list. Although const, it may create
// the tag, and the root row then owns the cache.
TrailRowCache* TableSendaro::cacheOf(const GridRow& row) const
{
    const GridRow root = row.RootRow();
    if (!lib || !root.IsValid() || root.Index() >= lib->rutas.size())
        return nullptr;
    // A missing tag and a tag of another type both make the cast null and lead to the lookup
    // below.
    if (auto* cache = dynamic_cast<TrailRowCache*>(root.Tag()))
        return cache;
    // A root row that the host added itself: found once by position.
    _RUTA* ruta = lib->DameRutaSegunIndice(root.Index());
    if (!ruta)
        return nullptr;
    root.SetTag(std::make_unique<TrailRowCache>(ruta));
    return static_cast<TrailRowCache*>(root.Tag());
}

_RUTA* TableSendaro::DameRutaSegunFila(const GridRow& drow) const
{
    const TrailRowCache* cache = cacheOf(drow);
    return cache ? cache->ruta : nullptr;
}

TableSendaro::Band TableSendaro::BandOf(const GridRow& row) const
{
    if (!row.IsValid())
        return Band::None;
    const GridBand* band = &row.Band();
    // Bands are told apart by address, since each is a single object inside the model.
    return band == &rutas_         ? Band::Rutas
           : band == &trackPoints_ ? Band::TrackPoints
           : band == &tps_         ? Band::Tps
           : band == &wayPoints_   ? Band::Waypoints
           : band == &wps_         ? Band::Wps
                                   : Band::None;
}

_TRACKPOINT* TableSendaro::TrackPointOf(const GridRow& row) const
{
    // The band is tested first because a row's index is a track point's position only in this
    // band; in the others it counts trails, titles or way points.
    TrailRowCache* cache = BandOf(row) == Band::Tps ? cacheOf(row) : nullptr;
    return cache ? TrailRowCache::at(cache->trackPoints, cache->ruta->trackPoints, row.Index()) : nullptr;
}

_WAYPOINT* TableSendaro::WayPointOf(const GridRow& row) const
{
    TrailRowCache* cache = BandOf(row) == Band::Wps ? cacheOf(row) : nullptr;
    return cache ? TrailRowCache::at(cache->wayPoints, cache->ruta->wayPoints, row.Index()) : nullptr;
}

GridRow TableSendaro::TrailRow(int trailIndex)
{
    return ultraDataSource1.Rows().Row(trailIndex);
}

GridRow TableSendaro::TrackPointsRow(int trailIndex)
{
    const GridRow trail = TrailRow(trailIndex);
    GridRowCollection* rows =
        trail.IsValid() ? ultraDataSource1.Rows().FindChildRows(trailIndex, 0) : nullptr;
    return rows ? rows->Row(0) : GridRow();
}

GridRow TableSendaro::WayPointsRow(int trailIndex)
{
    const GridRow trail = TrailRow(trailIndex);
    GridRowCollection* rows =
        trail.IsValid() ? ultraDataSource1.Rows().FindChildRows(trailIndex, 1) : nullptr;
    return rows ? rows->Row(0) : GridRow();
}

GridRow TableSendaro::TrackPointRow(int trailIndex, int pointIndex)
{
    const GridRow header = TrackPointsRow(trailIndex);
    // The title row is number 0 of its collection and the points are its child band 0, hence the
    // two zeros. The validity test comes first because an invalid row has no collection to ask.
    GridRowCollection* rows = header.IsValid() ? header.Collection()->FindChildRows(0, 0) : nullptr;
    return rows ? rows->Row(pointIndex) : GridRow();
}

GridRow TableSendaro::WayPointRow(int trailIndex, int pointIndex)
{
    const GridRow header = WayPointsRow(trailIndex);
    GridRowCollection* rows = header.IsValid() ? header.Collection()->FindChildRows(0, 0) : nullptr;
    return rows ? rows->Row(pointIndex) : GridRow();
}

void TableSendaro::RefreshTrailRow(int trailIndex)
{
    // The two title rows are included because their texts carry the point counts. The refresh
    // reaches RowRefreshed(), which drops the statistics, so the next reading computes them anew.
    for (const GridRow& row : {TrailRow(trailIndex), TrackPointsRow(trailIndex), WayPointsRow(trailIndex)})
        ultraDataSource1.RefreshRow(row);
}

void TableSendaro::ShowTrailTime(int trailIndex, const QString& text)
{
    const GridRow row = TrailRow(trailIndex);
    TrailRowCache* cache = cacheOf(row);
    if (!cache)
        return;
    // A refresh of the row would drop the text with the statistics: only the view is told.
    cache->duration = text;
    ultraGrid1.viewport()->update();
}

void TableSendaro::RowCountChanged(GridRowCollection& rows)
{
    // A root row has no parent row to look at, and the tags of root rows are FillRows()'s
    // business.
    if (rows.IsRoot())
        return;
    // Reads the tag directly and not through cacheOf(): a trail without a cache has nothing to
    // forget, and none needs to be made for it.
    if (auto* cache = dynamic_cast<TrailRowCache*>(rows.ParentRow().RootRow().Tag()))
        cache->forgetPoints();
}

namespace {

/// Only `active` of the points keeps its flag. The flags are written only where they change, so that the
/// records of a long trail are read and not all written back.
template <class Point>
void unmarkAllBut(const PointList<Point>& points, const std::vector<Point*>& index, const Point* active)
{
    // With a null `active` no address matches, so the flag of each point ends up false.
    const auto unmark = [active](Point& point) {
        if (point.seleccionado != (&point == active))
            point.seleccionado = &point == active;
    };
    // Through the table's index when it stands for the list: its reads do not wait on one another as a walk
    // along the links does.
    if (int(index.size()) == points.size()) {
        for (Point* point : index)
            unmark(*point);
    } else {
        for (Point& point : points)
            unmark(point);
    }
}

} // namespace

// Compares addresses over the whole library, so at most one trail, one track point and one way
// point stay marked. It uses caches that exist but creates none. `lib` must be set before the
// call.
void TableSendaro::unmarkAllButActive()
{
    const GridRowCollection& rows = ultraDataSource1.Rows();
    // Passed for a trail whose index is not at hand: their size of 0 differs from that of any list
    // with points, which sends unmarkAllBut() along the links instead.
    static const std::vector<_TRACKPOINT*> noTrackPoints;
    static const std::vector<_WAYPOINT*> noWayPoints;
    int index = 0;
    for (_RUTA& ruta : lib->rutas) {
        ruta.seleccionada = &ruta == rutaActiva;
        const auto* cache =
            index < rows.Count() ? dynamic_cast<const TrailRowCache*>(rows.Tag(index)) : nullptr;
        // Rows and trails are matched by position only, so the tag may belong to another trail
        // when the list has changed since the last fill. Its index is used only when it names this
        // very trail.
        const bool known = cache && cache->ruta == &ruta;
        unmarkAllBut(ruta.trackPoints, known ? cache->trackPoints : noTrackPoints, tpActivo);
        unmarkAllBut(ruta.wayPoints, known ? cache->wayPoints : noWayPoints, wpActivo);
        ++index;
    }
}

void TableSendaro::RowsRemoved(GridRowCollection& rows, const std::vector<int>& positions)
{
    auto* cache = rows.IsRoot() ? nullptr : dynamic_cast<TrailRowCache*>(rows.ParentRow().RootRow().Tag());
    if (!cache) {
        RowCountChanged(rows);
        return;
    }
    // Point rows deleted with their points: the index of the others is kept, so that neither the next
    // selection nor the next painting walks the list again to build it.
    bool kept = false;
    // Only the index of the band that lost rows is repaired; the other is emptied, and at() builds
    // it again when asked. For rows of any other band `kept` stays false, so both indexes go.
    if (&rows.Band() == &tps_) {
        kept = TrailRowCache::dropAt(cache->trackPoints, cache->ruta->trackPoints, positions);
        cache->wayPoints.clear();
    } else if (&rows.Band() == &wps_) {
        kept = TrailRowCache::dropAt(cache->wayPoints, cache->ruta->wayPoints, positions);
        cache->trackPoints.clear();
    }
    if (!kept)
        cache->forgetPoints();
    // These values were computed with the removed points, so they go even when the index survives.
    cache->forgetStatistics();
    cache->photos.reset();
}

void TableSendaro::RowRefreshed(const GridRow& row)
{
    // A point's elevation or a way point's photos count in the trail's row.
    if (auto* cache = dynamic_cast<TrailRowCache*>(row.RootRow().Tag())) {
        // The point indexes stay, as at() rebuilds them by itself when the number of points
        // differs.
        cache->forgetStatistics();
        cache->photos.reset();
    }
}

// ---- Reading cells

QVariant TableSendaro::CellDataRequested(const GridRow& row, int column)
{
    // An empty variant stands for a row without a trail. The title bands have a single column, so
    // `column` is not looked at for them.
    TrailRowCache* cache = cacheOf(row);
    if (!cache)
        return {};
    const _RUTA& ruta = *cache->ruta;
    switch (BandOf(row)) {
    case Band::Rutas:
        return trailCell(*cache, column);
    case Band::TrackPoints:
        return withNumbers(LeeString("Track Points (%1d)"), {ruta.trackPoints.size()});
    case Band::Waypoints:
        return withNumbers(LeeString("Way Points (%1d)"), {ruta.wayPoints.size()});
    case Band::Tps:
        if (const _TRACKPOINT* point = TrailRowCache::at(cache->trackPoints, ruta.trackPoints, row.Index()))
            return trackPointCell(row, *point, column);
        return {};
    case Band::Wps:
        if (const _WAYPOINT* point = TrailRowCache::at(cache->wayPoints, ruta.wayPoints, row.Index()))
            return wayPointCell(ruta, *point, column);
        return {};
    case Band::None:
        break;
    }
    return {};
}

QVariant TableSendaro::trailCell(TrailRowCache& cache, int column)
{
    const _RUTA& ruta = *cache.ruta;
    const double feet = FeetFactor();
    switch (column) {
    case rutas::Number:
        return qint64(ruta.numero);
    case rutas::User:
        return ruta.usuario.toQString();
    case rutas::Name:
        return ruta.nombre.toQString();
    case rutas::Description:
        return ruta.descripcion.toQString();
    case rutas::Difficulty:
        return nameAt(rutaLevel, ruta.dificultad);
    case rutas::Activity:
        return nameAt(activity, ruta.actividad);
    case rutas::Location:
        return ruta.localizacion.toQString();
    case rutas::DateRecorded:
        // The record keeps the date as text without a clock time, so midnight is supplied to make
        // a full moment.
        return toDateTime(CFechaHora::DameDateTime(ruta.fechaGrabacion.view(), u"00:00:00"));
    case rutas::DateUploaded:
        return toDateTime(CFechaHora::DameDateTime(ruta.fechaSubida.view(), u"00:00:00"));
    case rutas::Url:
        return ruta.url.toQString();
    case rutas::PhotosCount:
        // Counted at the first reading and kept until points are added or removed or a row of the
        // trail is refreshed.
        if (!cache.photos)
            cache.photos = CLibreriaSendaro::CuantasFotosTotal(&ruta);
        return qint64(*cache.photos);
    case rutas::Photos:
        return thumbnail(ruta.fotos, ruta.fotoActiva);
    case rutas::Loop: {
        // Without the settings there is no limit to compare with, so the cell stays empty instead
        // of showing false.
        if (!dft)
            return {};
        const double ends = cache.stats()[int(TrailStatistic::EndToEndDistance)];
        // -1 is ruled out first, since it would lie below any limit from 0 upwards and show the
        // trail as a loop. With a limit of 50, ends 20 apart make a loop and ends 50 apart do not.
        // Neither side is converted to feet.
        return ends != -1.0 && ends < dft->distanciaCircular;
    }
    case rutas::Distance:
    case rutas::ElevationMax:
    case rutas::ElevationMin:
    case rutas::Uphill:
    case rutas::Downhill:
        // Turns the column into a statistic by its offset from the first one: Elevation min., two
        // columns after Distance, takes the value two places after Length. The five columns and
        // their TrailStatistic codes must therefore stay consecutive and in the same order.
        return cache.stats()[column - rutas::Distance + int(TrailStatistic::Length)] * feet;
    case rutas::Time:
        // The text given to ShowTrailTime() wins over the computed one until forgetStatistics()
        // drops it.
        if (cache.duration)
            return *cache.duration;
        return durationText(cache.stats()[int(TrailStatistic::DurationHours)]);
    case rutas::TrackPointsNumber:
        return qint64(ruta.trackPoints.size());
    case rutas::WayPointsNumber:
        return qint64(ruta.wayPoints.size());
    case rutas::UtmZone:
        return int(ruta.huso);
    default:
        return {};
    }
}

QVariant TableSendaro::trackPointCell(const GridRow& row, const _TRACKPOINT& point, int column) const
{
    switch (column) {
    case tps::Number:
        // The number is the row's position and not a field of the record: the first row shows 1,
        // and the points behind a deleted one move up by themselves. Way points, in contrast, show
        // a stored number.
        return qint64(row.Index() + 1);
    case tps::Latitude:
        return point.latitud;
    case tps::Longitude:
        return point.longitud;
    case tps::ElevationGps:
        return point.zGPS * FeetFactor();
    case tps::UtmY:
        return point.y;
    case tps::UtmX:
        return point.x;
    case tps::UtmZ:
        return point.zMDT;
    case tps::Date:
    case tps::Time:
        return toDateTime(dateTimeOf(point));
    default:
        return {};
    }
}

QVariant TableSendaro::wayPointCell(const _RUTA& ruta, const _WAYPOINT& point, int column)
{
    switch (column) {
    case wps::Number:
        return qint64(point.numero);
    case wps::Pictograph:
        return nameAt(tipoWaypoints, point.pictograma);
    case wps::Name:
        return point.nombre.toQString();
    case wps::Description:
        return point.descripcion.toQString();
    case wps::PhotosCount:
        // Counted at each reading, unlike the trail's total, so there is no kept value to drop
        // when the photos change.
        return qint64(CLibreriaSendaro::CuantasFotosRutaWayPoint(&ruta, &point));
    case wps::Photos:
        return thumbnail(point.fotos, point.fotoActiva);
    case wps::Latitude:
        return point.latitud;
    case wps::Longitude:
        return point.longitud;
    case wps::ElevationGps:
        return point.zGPS * FeetFactor();
    case wps::UtmY:
        return point.y;
    case wps::UtmX:
        return point.x;
    case wps::UtmZ:
        return point.zMDT;
    case wps::Url:
        return point.url.toQString();
    case wps::Date:
    case wps::Time:
        return toDateTime(dateTimeOf(point));
    default:
        return {};
    }
}

QVariant TableSendaro::thumbnail(std::span<const FixedText<256>> photos, int current)
{
    // The range is tested before the subscript because `current` comes from a record and need not
    // name a slot.
    if (current < 0 || current >= int(photos.size()) || photos[current].empty())
        return {};
    // The resolved path is the key of the kept pictures, so records that name the same photo share
    // one entry.
    const QString path = resolvePhotoPath(photos[current].toQString());
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    // Kept while the file stays as it was; QImage::load() reads the whole file and closes it.
    if (const auto kept = thumbnails_.constFind(path);
        kept != thumbnails_.constEnd() && kept->modified == file.lastModified() && kept->size == file.size())
        return kept->picture;
    QImage picture;
    // A failed load is not remembered, so the file is tried again at the next reading of the cell.
    if (!picture.load(path))
        return {};
    // The whole store is emptied before the insertion, so it never holds more than kThumbnailsKept
    // pictures, and no order of use has to be tracked.
    if (thumbnails_.size() >= kThumbnailsKept)
        thumbnails_.clear();
    thumbnails_.insert(path, {file.lastModified(), file.size(), picture});
    return picture;
}

// ---- Writing cells

bool TableSendaro::CellDataUpdated(const GridRow& row, int column, const QVariant& value)
{
    TrailRowCache* cache = cacheOf(row);
    if (!cache)
        return false;
    switch (BandOf(row)) {
    case Band::Rutas:
        return storeTrailCell(*cache->ruta, column, value);
    case Band::Tps: {
        _TRACKPOINT* point = TrailRowCache::at(cache->trackPoints, cache->ruta->trackPoints, row.Index());
        // The elevation is the only value of a track point that can be written; any other column
        // is refused with false and changes nothing.
        if (!point || column != tps::ElevationGps)
            return false;
        point->zGPS = value.toDouble() / FeetFactor();
        stored();
        // Sent after the value and the modified flag are in place, because the host handles the
        // message synchronously and may read both at once.
        EnviarMensaje(TABLE_ELEVATION_EDITED);
        return true;
    }
    case Band::Wps: {
        _WAYPOINT* point = TrailRowCache::at(cache->wayPoints, cache->ruta->wayPoints, row.Index());
        // storeWayPointCell() takes a reference, so a row past the end of the way points has to be
        // refused here.
        return point && storeWayPointCell(*point, column, value);
    }
    default:
        return false;
    }
}

// Each known column breaks out of the switch to reach stored(); a refused one returns before it,
// so the modified flag tells only of values that were written.
bool TableSendaro::storeTrailCell(_RUTA& ruta, int column, const QVariant& value)
{
    switch (column) {
    case rutas::Number:
        ruta.numero = integerOf(value);
        break;
    case rutas::User:
        ruta.usuario = value.toString();
        break;
    case rutas::Name:
        ruta.nombre = value.toString();
        break;
    case rutas::Description:
        ruta.descripcion = value.toString();
        break;
    case rutas::Difficulty:
        // The value is the item's number in the list, which starts at 1: the third entry arrives
        // as 3 and is stored as code 2. A text without a number gives 0 and so the code -1, which
        // nameAt() shows as an empty cell.
        ruta.dificultad = integerOf(value) - 1;
        break;
    case rutas::Activity:
        ruta.actividad = integerOf(value) - 1;
        break;
    case rutas::Location:
        ruta.localizacion = value.toString();
        break;
    case rutas::DateRecorded:
        // trailCell() reads this text back through DameDateTime(), so the order day/month/year
        // must not change on one side alone.
        ruta.fechaGrabacion = dateText(value);
        break;
    case rutas::DateUploaded:
        ruta.fechaSubida = dateText(value);
        break;
    case rutas::Url:
        ruta.url = value.toString();
        break;
    default:
        return false;
    }
    stored();
    return true;
}

bool TableSendaro::storeWayPointCell(_WAYPOINT& point, int column, const QVariant& value)
{
    switch (column) {
    case wps::Number:
        point.numero = integerOf(value);
        break;
    case wps::Pictograph:
        // The same shift by 1 as for the trail's lists, here into tipoWaypoints.
        point.pictograma = integerOf(value) - 1;
        break;
    case wps::Name:
        point.nombre = value.toString();
        break;
    case wps::Description:
        point.descripcion = value.toString();
        break;
    case wps::ElevationGps:
        // Divides by the factor that wayPointCell() multiplies with, so a value typed in feet
        // returns to the record's own unit.
        point.zGPS = value.toDouble() / FeetFactor();
        break;
    case wps::Url:
        point.url = value.toString();
        break;
    case wps::Date:
        // Date and time are separate texts in the record: an edit of either column takes its own
        // part of the value and leaves the other text as it was.
        point.fecha = dateText(value);
        break;
    case wps::Time:
        point.hora = timeText(value);
        break;
    default:
        return false;
    }
    stored();
    return true;
}

void TableSendaro::stored()
{
    // The flag belongs to the host and may be absent. It is only raised here, so clearing it, for
    // example after saving, is up to the host.
    if (modificado)
        *modificado = true;
}
