// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/Monitoring.h"

#include <QChartView>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <vector>

class QLineSeries;
class QValueAxis;
class QVBoxLayout;

// Grid lines a quarter of the way from the background to the text: seen on either palette (the
// palette's Mid is nearly the background on a dark one) without competing with the lines drawn.
QColor ChartGridColour(const QPalette& palette);

// The charts of a run's monitoring data, one above the other on one time axis: the frame rate on
// top, then temperatures, clocks, loads and whatever else is shown, a chart a unit. Each test's
// window is shaded and named, loading and demo parts greyed, a stress test's loops marked and
// numbered. The wheel zooms the time axis around the pointer, a drag zooms to the part dragged
// over, a double click shows the whole run again; the pointer's time, test and every shown value
// are told in a tool tip. Points are reduced to what the pixels can show (each pixel's column
// keeps its lowest and highest value), so a run of any length draws at once. Colours come from
// the palette: light or dark.
class MonitoringCharts : public QWidget {
    Q_OBJECT

public:
    explicit MonitoringCharts(QWidget* parent = nullptr);

    // The data shown (kept by the caller while shown) and which of its series, by index.
    void SetData(const Monitoring::Data* data, const std::vector<int>& shown);
    void SetShown(const std::vector<int>& shown);
    const std::vector<int>& Shown() const { return m_shown; }

    // The time shown: the whole run, or a part of it.
    void SetRange(double from, double to);
    void ResetRange();
    double RangeFrom() const { return m_from; }
    double RangeTo() const { return m_to; }
    // The units of the charts, top to bottom.
    QStringList ChartUnits() const;
    // Each chart's plot area, in this widget's coordinates, top to bottom.
    QList<QRectF> PlotAreas() const;
    // How many points the charts draw in all, after reduction.
    qsizetype PointCount() const;

    // The text the tool tip gives for a time: the time, the test, each shown series' value.
    QString DescribeTime(double time) const;

    // Draws the charts as they are into a painter's rectangle, for images and PDF pages.
    void Render(QPainter& painter, const QRectF& target);

    // Charts of a data set drawn straight into a painter, without a window (PDF export).
    static void RenderData(QPainter& painter, const QRectF& target, const Monitoring::Data& data,
                           const std::vector<int>& shown, const QPalette& palette);

signals:
    void RangeChanged(double from, double to);

protected:
    void changeEvent(QEvent* event) override;

private:
    class ChartView;
    friend class ChartView;
    void SetHover(double time);
    void Rebuild();
    void Refill();
    void AlignPlots();
    void ApplyColors();

    const Monitoring::Data* m_data = nullptr;
    std::vector<int> m_shown;
    double m_from = 0, m_to = 1;
    QVBoxLayout* m_layout = nullptr;
    std::vector<ChartView*> m_views;
};
