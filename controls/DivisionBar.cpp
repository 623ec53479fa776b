/*
 * Wraps a vertical slider that fills the whole bar and reports each mouse release on it to Papa.
 * The slider handles the release first, so the receiver reads its final value during the call.
 */
#include "controls/DivisionBar.h"

#include "controls/ControlEvents.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <functional>

namespace {

/// A track bar that tells of every release of a mouse button, once it has taken the release itself.
class TrackBar : public QSlider {
public:
    TrackBar(std::function<void()> released, QWidget* parent)
        : QSlider(Qt::Vertical, parent), released_(std::move(released))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        released_();
    }

private:
    std::function<void()> released_;
};

} // namespace

DivisionBar::DivisionBar(QWidget* parent)
    : QWidget(parent), ultraTrackBar1(new TrackBar(
                           [this] {
                               // Papa is looked up at each release, so the host may set it after
                               // construction; while it is null nothing is sent.
                               if (Papa)
                                   Papa->onControlEvent(WM_DIVISIONBAR, 0, nullptr);
                           },
                           this))
{
    // A value of 250 gives the map a quarter of the height.
    ultraTrackBar1->setRange(0, 1000);
    ultraTrackBar1->setTickPosition(QSlider::NoTicks);
    ultraTrackBar1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette track = ultraTrackBar1->palette();
    track.setColor(QPalette::Window, QColor(255, 255, 220));
    ultraTrackBar1->setPalette(track);
    // Without the fill the palette's window colour would not be painted behind the track.
    ultraTrackBar1->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ultraTrackBar1);
}
