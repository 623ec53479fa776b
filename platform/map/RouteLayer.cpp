#include "platform/map/RouteLayer.h"

#include "platform/map/RouteShape.h"

#include <QPainter>

#include <cmath>

namespace {

/// The last routes of an overlay, up to this many points, stay out of the picture: they are cheap to draw,
/// and routes that change with every mouse move are added last.
constexpr std::size_t kDirectPoints = 500;

std::size_t bulkCount(std::span<const std::shared_ptr<MapRoute>> routes)
{
    std::size_t count = routes.size();
    for (std::size_t points = 0; count > 0; --count) {
        points += routes[count - 1]->Points().size();
        if (points > kDirectPoints)
            break;
    }
    return count;
}

} // namespace

void RouteLayer::paint(QPainter& painter, const MapView& view,
                       std::span<const std::shared_ptr<MapRoute>> routes)
{
    const std::size_t bulk = bulkCount(routes);
    if (bulk == 0) {
        *this = {};
    } else {
        std::vector<Line> lines;
        lines.reserve(bulk);
        for (const auto& route : routes.first(bulk))
            lines.push_back({route->Shape(), route->Pen});
        updatePicture(view, painter.device()->devicePixelRatio(), std::move(lines));
        painter.drawImage(0, 0, picture_);
    }
    for (const auto& route : routes.subspan(bulk))
        route->Shape()->paint(painter, view, view.rect(), route->Pen);
}

void RouteLayer::updatePicture(const MapView& view, qreal pixelRatio, std::vector<Line> lines)
{
    const bool onlyMoved = view.zoom == view_.zoom && view.size == view_.size &&
                           pixelRatio == picture_.devicePixelRatio() && lines == lines_;
    if (onlyMoved && view.origin == view_.origin)
        return;

    QImage picture(view.size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QRegion missing(view.rect());
    // With a fractional ratio the old picture would fall between the screen's pixels.
    if (const QRect kept(view.toLocal(view_.origin), view.size);
        onlyMoved && pixelRatio == std::floor(pixelRatio) && kept.intersects(view.rect())) {
        painter.drawImage(kept.topLeft(), picture_);
        missing -= kept;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& area : missing) {
        painter.setClipRect(area);
        for (const Line& line : lines)
            line.shape->paint(painter, view, area, line.pen);
    }
    painter.end();

    picture_ = std::move(picture);
    view_ = view;
    lines_ = std::move(lines);
}
