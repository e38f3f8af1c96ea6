// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/MonitoringCharts.h"
#include "reading/ShownNames.h"
#include "system/mNumberFormat.h"

#include <QApplication>
#include <QChart>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>

QColor ChartGridColour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base), text = palette.color(QPalette::Text);
    const auto mix = [](int a, int b) { return a + (b - a) * 28 / 100; };
    return QColor(mix(base.red(), text.red()), mix(base.green(), text.green()), mix(base.blue(), text.blue()));
}

namespace {

using Monitoring::HasValue;

// Colours that read on a light and on a dark background alike.
const QColor SeriesColours[] = {QColor(0x1f, 0x77, 0xd4), QColor(0xe0, 0x6c, 0x10), QColor(0x2c, 0xa0, 0x2c),
                                QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x17, 0xbe, 0xcf),
                                QColor(0xbc, 0xbd, 0x22), QColor(0xe3, 0x77, 0xc2)};

// The order of the charts: frame rate, temperatures, clocks, loads, then the others by unit.
int UnitOrder(const QString& unit) {
    static const QStringList order = {QStringLiteral("FPS"), QStringLiteral("\u00B0C"), QStringLiteral("MHz"),
                                      QStringLiteral("%")};
    const qsizetype at = order.indexOf(unit);
    return at < 0 ? int(order.size()) : int(at);
}

QString UnitTitle(const QString& unit) {
    //: the title of a chart's value axis when its series have no unit
    return unit.isEmpty() ? QCoreApplication::translate("MonitoringCharts", "value") : unit;
}

QString SeriesName(const Monitoring::Series& s) {
    QString label = ShownNames::Name(s.label);
    if (s.deviceName.isEmpty() || s.deviceName == QLatin1String("Processor")) return label;
    return QStringLiteral("%1 (%2)").arg(label, ShownNames::Name(s.deviceName));
}

// A round step for an axis: 1, 2 or 5 times a power of ten, at least `span / intervals`.
double NiceStep(double span, int intervals) {
    const double raw = span / std::max(1, intervals);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw * (1 - 1e-9)) return factor * power;
    return 10 * power;
}

// The decimals a label needs to tell the ticks of a step apart.
int StepDecimals(double step) { return std::max(0, int(std::ceil(-std::log10(step) - 1e-9))); }

// The points of a series in [from, to], reduced to at most two a pixel column (its lowest and
// highest, in time order), split where the series has no values.
std::vector<QList<QPointF>> Segments(const std::vector<double>& times, const std::vector<double>& values, double from,
                                     double to, int pixels) {
    std::vector<QList<QPointF>> segments;
    auto first = std::lower_bound(times.begin(), times.end(), from);
    if (first != times.begin()) --first;
    auto last = std::upper_bound(times.begin(), times.end(), to);
    if (last != times.end()) ++last;
    const size_t begin = size_t(first - times.begin()), end = size_t(last - times.begin());
    const double bucket = pixels > 0 ? (to - from) / pixels : 0;
    QList<QPointF> current;
    const auto close = [&] {
        if (!current.isEmpty()) segments.push_back(std::move(current));
        current = {};
    };
    size_t i = begin;
    while (i < end) {
        if (!HasValue(values[i]) || values[i] < 0) {
            close();
            ++i;
            continue;
        }
        // One pixel's column: its lowest and highest point.
        const long column = bucket > 0 ? long(std::floor((times[i] - from) / bucket)) : long(i);
        size_t low = i, high = i, j = i;
        for (; j < end && HasValue(values[j]) && values[j] >= 0; ++j) {
            const long c = bucket > 0 ? long(std::floor((times[j] - from) / bucket)) : long(j);
            if (c != column) break;
            if (values[j] < values[low]) low = j;
            if (values[j] > values[high]) high = j;
        }
        const size_t a = std::min(low, high), b = std::max(low, high);
        current.append(QPointF(times[a], values[a]));
        if (b != a) current.append(QPointF(times[b], values[b]));
        i = j;
    }
    close();
    return segments;
}

}  // namespace

// One chart: the shown series of one unit.
class MonitoringCharts::ChartView final : public QChartView {
public:
    ChartView(MonitoringCharts* owner, const QString& unit, bool labels)
        : QChartView(new QChart), m_owner(owner), m_unit(unit), m_labels(labels) {
        setRenderHint(QPainter::Antialiasing);
        setMouseTracking(true);
        setMinimumHeight(110);
        chart()->layout()->setContentsMargins(0, 0, 0, 0);
        chart()->setBackgroundRoundness(0);
        chart()->legend()->setAlignment(Qt::AlignTop);
        chart()->setMargins(QMargins(4, 4, 8, 4));
        m_x = new QValueAxis;
        m_y = new QValueAxis;
        // Time ticks on round seconds from the start of the run, whatever part is shown.
        m_x->setTickType(QValueAxis::TicksDynamic);
        m_x->setTickAnchor(0);
        m_y->setTickType(QValueAxis::TicksDynamic);
        m_y->setTickAnchor(0);
        // The axes' labels and title are drawn here, not by the chart: with its own, each chart's plot
        // would start where its labels end, and the charts' times would not line up.
        for (QValueAxis* axis : {m_x, m_y}) {
            axis->setLabelsVisible(false);
            axis->setTitleVisible(false);
        }
        chart()->addAxis(m_x, Qt::AlignBottom);
        chart()->addAxis(m_y, Qt::AlignLeft);
        // The bands and labels are drawn over the whole view: a partial update after a zoom would
        // leave pieces of the previous frame's along the edges.
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    }

    const QString& unit() const { return m_unit; }
    std::vector<int> series;  // indexes into the data, this chart's

    // A new range in two steps, so that Qt Charts outlines each line once and not again for every
    // change of axis and plot area: Prepare reduces the points, empties the lines and sets the
    // axes; Commit, after the plots are aligned, hands the points over. The lines themselves are
    // kept from one range to the next: building series and legend entries anew costs more still.
    void Prepare(const Monitoring::Data& data, double from, double to) {
        m_lines.resize(series.size());
        m_pending.assign(series.size(), {});
        // The plot's size from the view's: the chart lays itself out later than the view resizes.
        const int line = fontMetrics().height();
        const double width = std::max(100, this->width() - line * 5);
        const double height = std::max(40, this->height() - line * 5);
        const int pixels = int(width);
        double low = 0, high = 1;
        bool any = false;
        for (size_t k = 0; k < series.size(); ++k) {
            m_pending[k] = Segments(data.times, data.series[size_t(series[k])].values, from, to, pixels);
            for (const QList<QPointF>& points : m_pending[k])
                for (const QPointF& p : points) {
                    low = any ? std::min(low, p.y()) : p.y();
                    high = any ? std::max(high, p.y()) : p.y();
                    any = true;
                }
            for (QLineSeries* line : m_lines[k])
                if (line->count() > 0) line->clear();
        }
        // As many ticks as there is room for labels: a time label wants some five lines of width,
        // a value label wants about two lines of height.
        const double timeStep = NiceStep(to - from, std::max(1, int(width / (line * 5))));
        m_x->setTickInterval(timeStep);
        m_x->setRange(from, to);
        m_timeTicks = Ticks(from, to, timeStep);
        m_valueTicks.clear();
        m_valueLabels.clear();
        if (!any) return;
        // The values with a little room, the ticks on round values inside.
        const double margin = std::max((high - low) * 0.08, 0.5);
        low = low >= 0 ? std::max(0.0, low - margin) : low - margin;
        high += margin;
        const double step = NiceStep(high - low, std::max(2, int(height / (line * 1.6))));
        // The lowest tick at the bottom, so that every chart names at least two values.
        m_y->setRange(low >= 0 ? std::floor(low / step) * step : low, high);
        m_y->setTickInterval(step);
        m_valueTicks = Ticks(m_y->min(), m_y->max(), step);
        for (const double tick : m_valueTicks) m_valueLabels << mNumberFormat::FormatNumber(tick, StepDecimals(step));
    }
    // The widest value label, for the room left of the plot.
    int valueLabelWidth() const {
        int widest = 0;
        for (const QString& label : m_valueLabels) widest = std::max(widest, fontMetrics().horizontalAdvance(label));
        return widest;
    }
    // The room around the plot, the same for every chart so their plots line up: at the left the
    // unit and the widest value label of all charts, at the right half a time label, under the
    // lowest chart its time labels.
    void setRoom(int labelWidth) {
        const int line = fontMetrics().height();
        m_labelWidth = labelWidth;
        const int right = fontMetrics().horizontalAdvance(QStringLiteral("0000 s")) / 2 + 4;
        chart()->setMargins(
            QMargins(LabelGap + line + LabelGap + labelWidth + LabelGap, 4, right, m_timeLabels ? line + LabelGap : 4));
    }
    void Commit(const Monitoring::Data& data) {
        m_points = 0;
        for (size_t k = 0; k < m_pending.size(); ++k) {
            std::vector<QLineSeries*>& lines = m_lines[k];
            for (size_t piece = 0; piece < m_pending[k].size(); ++piece) {
                if (piece == lines.size()) lines.push_back(AddLine(data.series[size_t(series[k])], int(k), piece == 0));
                m_points += m_pending[k][piece].size();
                lines[piece]->replace(m_pending[k][piece]);
            }
        }
        m_pending.clear();
        // Smooth edges where the lines are sparse; where a column of pixels holds its lowest and
        // highest value they would not show, and cost most of a redraw.
        setRenderHint(QPainter::Antialiasing, m_points <= qsizetype(m_lines.size()) * width() / 2);
    }
    qsizetype points() const { return m_points; }
    void setColourBase(int base) { m_colourBase = base; }
    // The time is told once, under the lowest chart.
    void setTimeLabels(bool shown) { m_timeLabels = shown; }

    void ApplyColors(const QPalette& palette) {
        const QColor text = palette.color(QPalette::Text), grid = ChartGridColour(palette);
        chart()->setBackgroundBrush(palette.color(QPalette::Base));
        chart()->setPlotAreaBackgroundVisible(false);
        chart()->legend()->setLabelColor(text);
        for (QValueAxis* axis : {m_x, m_y}) {
            axis->setGridLineColor(grid);
            axis->setLinePenColor(grid);
        }
        setBackgroundBrush(palette.color(QPalette::Base));
    }

    double TimeAt(double sceneX) const {
        const QRectF plot = chart()->plotArea();
        return m_x->min() + (sceneX - plot.left()) / std::max(1.0, plot.width()) * (m_x->max() - m_x->min());
    }
    double SceneX(double time) const {
        const QRectF plot = chart()->plotArea();
        return plot.left() + (time - m_x->min()) / std::max(1e-9, m_x->max() - m_x->min()) * plot.width();
    }
    double SceneY(double value) const {
        const QRectF plot = chart()->plotArea();
        return plot.bottom() - (value - m_y->min()) / std::max(1e-9, m_y->max() - m_y->min()) * plot.height();
    }

    double hover = Monitoring::NoValue;

protected:
    // The test windows behind the lines: shaded, named; loading and demo greyed; loops marked.
    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        const Monitoring::Data* data = m_owner->m_data;
        if (!data) return;
        const QRectF plot = chart()->plotArea();
        const QPalette& pal = palette();
        QColor shade = pal.color(QPalette::Highlight), grey = GreyedColour(pal), text = pal.color(QPalette::Text);
        shade.setAlpha(IsDark(pal) ? 60 : 28);
        DrawAxisLabels(*painter, plot, text);
        painter->save();
        painter->setClipRect(plot);
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        painter->setFont(small);
        int index = 0;
        for (const Monitoring::Window& w : data->windows) {
            const double left = SceneX(w.start), right = SceneX(w.end);
            if (right < plot.left() || left > plot.right()) {
                ++index;
                continue;
            }
            const QRectF band(QPointF(left, plot.top()), QPointF(right, plot.bottom()));
            if (w.demo) {
                painter->fillRect(band, grey);
            } else {
                if (index % 2 == 0) painter->fillRect(band, shade);
                if (HasValue(w.renderStart) && w.renderStart > w.start)
                    painter->fillRect(QRectF(QPointF(left, plot.top()), QPointF(SceneX(w.renderStart), plot.bottom())),
                                      grey);
            }
            if (w.loop >= 0) {
                painter->setPen(QPen(text, 1, Qt::DashLine));
                painter->drawLine(QPointF(left, plot.top()), QPointF(left, plot.bottom()));
            }
            if (m_labels) {
                // Named in the part of the band in sight, so a band cut by a zoom keeps its name.
                painter->setPen(text);
                const QString name = w.loop >= 0 ? QString::number(w.loop + 1) : ShownNames::Name(w.name);
                const double from = std::max(left, plot.left()) + 3, to = std::min(right, plot.right()) - 3;
                const QRectF label(from, plot.top() + 1, std::max(0.0, to - from), painter->fontMetrics().height());
                painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                                  painter->fontMetrics().elidedText(name, Qt::ElideRight, int(label.width())));
            }
            ++index;
        }
        if (HasValue(hover)) {
            painter->setPen(QPen(text, 1));
            const double x = SceneX(hover);
            painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        if (m_dragging) {
            QColor band = pal.color(QPalette::Highlight);
            band.setAlpha(60);
            painter->fillRect(QRectF(QPointF(m_dragFrom, plot.top()), QPointF(m_dragTo, plot.bottom())).normalized(),
                              band);
        }
        painter->restore();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF scene = mapToScene(event->position().toPoint());
        if (m_dragging) {
            m_dragTo = scene.x();
            viewport()->update();
            return;
        }
        const QRectF plot = chart()->plotArea();
        if (!plot.contains(scene) || !m_owner->m_data) {
            m_owner->SetHover(Monitoring::NoValue);
            QToolTip::hideText();
            return;
        }
        const double time = TimeAt(scene.x());
        m_owner->SetHover(time);
        QToolTip::showText(event->globalPosition().toPoint(), m_owner->DescribeTime(time), this);
    }
    void leaveEvent(QEvent* event) override {
        m_owner->SetHover(Monitoring::NoValue);
        QChartView::leaveEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        m_dragging = true;
        m_dragFrom = m_dragTo = mapToScene(event->position().toPoint()).x();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_dragging) return;
        m_dragging = false;
        m_dragTo = mapToScene(event->position().toPoint()).x();
        viewport()->update();
        if (std::abs(m_dragTo - m_dragFrom) < 6) return;
        const double a = TimeAt(std::min(m_dragFrom, m_dragTo)), b = TimeAt(std::max(m_dragFrom, m_dragTo));
        m_owner->SetRange(a, b);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_owner->ResetRange(); }
    void wheelEvent(QWheelEvent* event) override {
        const double factor = event->angleDelta().y() > 0 ? 0.8 : 1.25;
        const double at = TimeAt(mapToScene(event->position().toPoint()).x());
        const double from = at - (at - m_owner->m_from) * factor, to = at + (m_owner->m_to - at) * factor;
        m_owner->SetRange(from, to);
        event->accept();
    }
    void resizeEvent(QResizeEvent* event) override {
        QChartView::resizeEvent(event);
        m_owner->Refill();
    }

private:
    static constexpr int LabelGap = 6;

    static bool IsDark(const QPalette& palette) { return palette.color(QPalette::Base).lightness() < 128; }
    // Loading and demo parts: a grey that shows on the background, light or dark.
    static QColor GreyedColour(const QPalette& palette) {
        QColor grey = palette.color(QPalette::Text);
        grey.setAlpha(IsDark(palette) ? 40 : 30);
        return grey;
    }

    // Ticks of a step from 0 that fall in [from, to].
    static std::vector<double> Ticks(double from, double to, double step) {
        std::vector<double> ticks;
        if (!(step > 0) || !(to >= from)) return ticks;
        for (double k = std::ceil(from / step - 1e-9); k * step <= to + step * 1e-9 && ticks.size() < 200; ++k)
            ticks.push_back(k * step);
        return ticks;
    }

    // The unit left of the values, the values at their grid lines, the times under the lowest chart.
    void DrawAxisLabels(QPainter& painter, const QRectF& plot, const QColor& text) const {
        painter.save();
        painter.setPen(text);
        painter.setFont(font());
        const QFontMetrics metrics = fontMetrics();
        const int line = metrics.height();
        const double labelsRight = plot.left() - LabelGap;
        for (size_t i = 0; i < m_valueTicks.size(); ++i) {
            const double y = SceneY(m_valueTicks[i]);
            painter.drawText(QRectF(labelsRight - m_labelWidth, y - line / 2.0, m_labelWidth, line),
                             Qt::AlignRight | Qt::AlignVCenter, m_valueLabels[i]);
        }
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.translate(labelsRight - m_labelWidth - LabelGap - line / 2.0, plot.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-plot.height() / 2, -line / 2.0, plot.height(), line), Qt::AlignCenter,
                         UnitTitle(m_unit));
        painter.resetTransform();
        painter.setFont(font());
        if (m_timeLabels) {
            const int decimals = StepDecimals(m_x->tickInterval());
            for (const double tick : m_timeTicks) {
                const QString label = mNumberFormat::FormatNumber(tick, decimals) + QStringLiteral(" s");
                const double x = SceneX(tick), width = metrics.horizontalAdvance(label) + 2;
                painter.drawText(QRectF(x - width / 2, plot.bottom() + 3, width, line), Qt::AlignCenter, label);
            }
        }
        painter.restore();
    }

    // One more piece of a series' line; the legend names the series once.
    QLineSeries* AddLine(const Monitoring::Series& s, int position, bool first) {
        auto* line = new QLineSeries;
        line->setName(SeriesName(s));
        line->setPen(QPen(SeriesColours[size_t(m_colourBase + position) % std::size(SeriesColours)], 1.6));
        chart()->addSeries(line);
        line->attachAxis(m_x);
        line->attachAxis(m_y);
        if (!first)
            for (QLegendMarker* marker : chart()->legend()->markers(line)) marker->setVisible(false);
        return line;
    }

    MonitoringCharts* m_owner;
    QString m_unit;
    bool m_labels;
    QValueAxis* m_x;
    QValueAxis* m_y;
    std::vector<std::vector<QLineSeries*>> m_lines;  // by position in `series`: its pieces
    std::vector<std::vector<QList<QPointF>>> m_pending;
    std::vector<double> m_timeTicks, m_valueTicks;
    QStringList m_valueLabels;
    int m_labelWidth = 0;
    bool m_timeLabels = false;
    qsizetype m_points = 0;
    int m_colourBase = 0;
    bool m_dragging = false;
    double m_dragFrom = 0, m_dragTo = 0;
};

MonitoringCharts::MonitoringCharts(QWidget* parent) : QWidget(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
}

void MonitoringCharts::SetData(const Monitoring::Data* data, const std::vector<int>& shown) {
    m_data = data;
    m_shown = shown;
    ResetRange();
    Rebuild();
}

void MonitoringCharts::SetShown(const std::vector<int>& shown) {
    m_shown = shown;
    Rebuild();
}

void MonitoringCharts::ResetRange() {
    if (!m_data || m_data->times.empty()) {
        m_from = 0;
        m_to = 1;
    } else {
        m_from = std::min(m_data->times.front(), 0.0);
        m_to = m_data->times.back();
        for (const Monitoring::Window& w : m_data->windows) m_to = std::max(m_to, w.end);
    }
    Refill();
    emit RangeChanged(m_from, m_to);
}

void MonitoringCharts::SetRange(double from, double to) {
    if (!m_data || !(to > from)) return;
    // Never smaller than a second, never beyond the run.
    const double first = std::min(m_data->times.empty() ? 0.0 : m_data->times.front(), 0.0);
    double last = m_data->times.empty() ? 1.0 : m_data->times.back();
    for (const Monitoring::Window& w : m_data->windows) last = std::max(last, w.end);
    if (to - from < 1) {
        const double middle = (from + to) / 2;
        from = middle - 0.5;
        to = middle + 0.5;
    }
    m_from = std::max(first, from);
    m_to = std::min(last, to);
    Refill();
    emit RangeChanged(m_from, m_to);
}

void MonitoringCharts::SetHover(double time) {
    for (ChartView* view : m_views) {
        view->hover = time;
        view->viewport()->update();
    }
}

QStringList MonitoringCharts::ChartUnits() const {
    QStringList units;
    for (const ChartView* view : m_views) units << view->unit();
    return units;
}

QList<QRectF> MonitoringCharts::PlotAreas() const {
    // Where the lines are drawn: the series' own mapping, which follows the chart's layout, not
    // the area asked for.
    QList<QRectF> areas;
    for (const ChartView* view : m_views) {
        const QList<QAbstractSeries*> series = view->chart()->series();
        if (series.isEmpty()) continue;
        const auto* x = static_cast<const QValueAxis*>(view->chart()->axes(Qt::Horizontal).first());
        const auto* y = static_cast<const QValueAxis*>(view->chart()->axes(Qt::Vertical).first());
        const QPointF topLeft = view->chart()->mapToPosition(QPointF(x->min(), y->max()), series.first());
        const QPointF bottomRight = view->chart()->mapToPosition(QPointF(x->max(), y->min()), series.first());
        areas << QRectF(view->mapTo(this, view->mapFromScene(topLeft)),
                        view->mapTo(this, view->mapFromScene(bottomRight)));
    }
    return areas;
}

qsizetype MonitoringCharts::PointCount() const {
    qsizetype n = 0;
    for (const ChartView* view : m_views) n += view->points();
    return n;
}

void MonitoringCharts::Rebuild() {
    for (ChartView* view : m_views) {
        m_layout->removeWidget(view);
        delete view;
    }
    m_views.clear();
    if (!m_data) return;
    std::map<std::pair<int, QString>, std::vector<int>> byUnit;
    for (const int index : m_shown) {
        const QString& unit = m_data->series[size_t(index)].unit;
        byUnit[{UnitOrder(unit), unit}].push_back(index);
    }
    int colour = 0;
    for (const auto& [key, indexes] : byUnit) {
        auto* view = new ChartView(this, key.second, m_views.empty());
        view->series = indexes;
        view->setColourBase(colour);
        colour += int(indexes.size());
        m_views.push_back(view);
        m_layout->addWidget(view, key.first == 0 ? 3 : 2);
    }
    for (ChartView* view : m_views) view->setTimeLabels(view == m_views.back());
    ApplyColors();
    Refill();
}

void MonitoringCharts::Refill() {
    if (!m_data) return;
    for (ChartView* view : m_views) view->Prepare(*m_data, m_from, m_to);
    AlignPlots();
    for (ChartView* view : m_views) view->Commit(*m_data);
}

// One time axis for all: every chart leaves the same room around its plot, so the plots share
// their left and right edges.
void MonitoringCharts::AlignPlots() {
    int widest = 0;
    for (const ChartView* view : m_views) widest = std::max(widest, view->valueLabelWidth());
    for (ChartView* view : m_views) view->setRoom(widest);
}

void MonitoringCharts::ApplyColors() {
    for (ChartView* view : m_views) view->ApplyColors(palette());
}

void MonitoringCharts::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) ApplyColors();
}

QString MonitoringCharts::DescribeTime(double time) const {
    if (!m_data || m_data->times.empty()) return {};
    // The sample nearest the time.
    auto at = std::lower_bound(m_data->times.begin(), m_data->times.end(), time);
    if (at == m_data->times.end()) --at;
    if (at != m_data->times.begin() && std::abs(*(at - 1) - time) < std::abs(*at - time)) --at;
    const size_t i = size_t(at - m_data->times.begin());
    QString text = mNumberFormat::FormatNumber(m_data->times[i], 1) + QStringLiteral(" s");
    if (const Monitoring::Window* w = m_data->WindowAt(m_data->times[i]))
        text += QStringLiteral(" \u2014 ") + ShownNames::Name(w->name);
    for (const int index : m_shown) {
        const Monitoring::Series& s = m_data->series[size_t(index)];
        const double v = s.values[i];
        text += u'\n' + SeriesName(s) + QStringLiteral(": ") +
                (HasValue(v) ? mNumberFormat::FormatNumber(v, Monitoring::DecimalsOf(s.unit)) + u' ' + s.unit
                             : QStringLiteral("\u2014"));
    }
    return text;
}

void MonitoringCharts::Render(QPainter& painter, const QRectF& target) {
    double y = target.top();
    int total = 0;
    for (ChartView* view : m_views) total += m_layout->stretch(m_layout->indexOf(view));
    for (ChartView* view : m_views) {
        const double height = target.height() * m_layout->stretch(m_layout->indexOf(view)) / std::max(1, total);
        view->render(&painter, QRectF(target.left(), y, target.width(), height));
        y += height;
    }
}

void MonitoringCharts::RenderData(QPainter& painter, const QRectF& target, const Monitoring::Data& data,
                                  const std::vector<int>& shown, const QPalette& palette) {
    MonitoringCharts charts;
    charts.setPalette(palette);
    charts.resize(target.size().toSize());
    charts.SetData(&data, shown);
    charts.setAttribute(Qt::WA_DontShowOnScreen);
    charts.show();
    charts.layout()->activate();
    for (ChartView* view : charts.m_views) {
        view->chart()->layout()->activate();
        view->chart()->legend()->layout()->activate();
    }
    charts.Refill();
    // Laid out with the screen's font metrics, so drawn at the screen's resolution first: fonts
    // in points grow on a page of a finer resolution and ran over the value axes' labels.
    QPicture picture;
    {
        QPainter recorder(&picture);
        charts.Render(recorder, QRectF(QPointF(0, 0), target.size()));
    }
    // A picture plays at its own resolution on a finer page: brought back to the target's size.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(double(picture.logicalDpiX()) / painter.device()->logicalDpiX(),
                  double(picture.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}
