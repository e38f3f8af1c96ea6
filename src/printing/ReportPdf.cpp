// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ReportPdf.h"

#include "charts/MonitoringCharts.h"
#include "output/MonitoringOutput.h"
#include "reading/ShownNames.h"
#include "system/AppInfo.h"
#include "system/AtomicFile.h"
#include "system/mFileObj.h"
#include "system/mNumberFormat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ReportPdf {
namespace {

using Monitoring::HasValue;

// Lines laid out down the pages; a line that does not fit goes to the next page.
class Pages {
public:
    // The area is the writer's page in its own device units, so positions depend on the resolution
    // set on the writer. m_y is the top of the next line on the current page.
    Pages(QPdfWriter& writer, QPainter& painter) : m_writer(writer), m_painter(painter) {
        m_area = QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        m_y = m_area.top();
    }
    double width() const { return m_area.width(); }
    // Starts a new page when height no longer fits below m_y. Something taller than a whole page
    // still goes to the top of a fresh page and runs past its bottom.
    void Room(double height) {
        if (m_y + height <= m_area.bottom()) return;
        m_writer.newPage();
        m_y = m_area.top();
    }
    // The height of a line of the font, `lines` lines high, with `leading` times its height between.
    double LineHeight(const QFont& font, int lines = 1, double leading = 1.25) const {
        return QFontMetricsF(font, &m_writer).height() * leading * lines;
    }
    // A line of cells at the given left edges (fractions of the width), each elided; a cell of
    // several lines ("GPU °C" over "avg") when `lines` is more than one.
    void Line(const QStringList& cells, const std::vector<double>& at, const QFont& font,
              const std::vector<Qt::Alignment>& align = {}, int lines = 1, double leading = 1.25) {
        m_painter.setFont(font);
        const double height = LineHeight(font, lines, leading);
        Room(height);
        // The `at` vector must hold at least one left edge per cell. A cell ends 4 units before
        // the next cell's edge, and the last cell runs to the right border.
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const double left = m_area.left() + at[size_t(i)] * m_area.width();
            const double right =
                size_t(i) + 1 < at.size() ? m_area.left() + at[size_t(i) + 1] * m_area.width() - 4 : m_area.right();
            const QRectF cell(left, m_y, right - left, height);
            const Qt::Alignment a = size_t(i) < align.size() ? align[size_t(i)] : Qt::AlignLeft;
            // Each line of a cell is elided on its own, so a header broken with '\n' keeps its
            // breaks.
            QStringList shown = cells[i].split(u'\n');
            for (QString& text : shown)
                text = m_painter.fontMetrics().elidedText(text, Qt::ElideRight, int(cell.width()));
            m_painter.drawText(cell, a | Qt::AlignVCenter, shown.join(u'\n'));
        }
        m_y += height;
    }
    // Text wrapped to the width.
    double ParagraphHeight(const QString& text, const QFont& font) const {
        // Measures the wrapped height against a very tall rectangle, so that only the width limits
        // the text.
        return QFontMetricsF(font, &m_writer)
            .boundingRect(QRectF(0, 0, m_area.width(), 1e6), Qt::TextWordWrap, text)
            .height();
    }
    void Paragraph(const QString& text, const QFont& font) {
        m_painter.setFont(font);
        const double height = ParagraphHeight(text, font);
        Room(height);
        m_painter.drawText(QRectF(m_area.left(), m_y, m_area.width(), height), Qt::TextWordWrap, text);
        m_y += height;
    }
    void Space(double height) { m_y += height; }
    // Reserves a full-width block of the given height, on a new page if needed, and returns it for
    // drawing outside the line methods.
    QRectF Take(double height) {
        Room(height);
        const QRectF taken(m_area.left(), m_y, m_area.width(), height);
        m_y += height;
        return taken;
    }
    // The height still free on the current page, below m_y.
    double Left() const { return m_area.height() - (m_y - m_area.top()); }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    QRectF m_area;
    double m_y;
};

QString Number(double value, int decimals) {
    // A missing value gives an empty cell rather than a number.
    return HasValue(value) ? mNumberFormat::FormatNumber(value, decimals) : QString();
}

// Words put on lines no wider than `width` (a word wider than that on a line of its own).
QStringList WrapWords(const QString& text, const QFontMetricsF& metrics, double width) {
    // Greedy wrapping: a word joins the current line while the joined text still fits. For
    // example, "GPU load % avg" in a narrow column can come out as "GPU load" over "% avg".
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

}  // namespace

QPageSize::PageSizeId PaperOfLocale() {
    // Uses the default QLocale, so the paper follows the locale the program runs under.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QString Write(const QString& path, const ShownDocument& document, const Monitoring::Data* monitoring,
              QPageSize::PageSizeId paper) {
    // The whole PDF is built in memory first. The target file is touched only after painting has
    // ended without error, and it is replaced through AtomicFile.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // At 144 dots per inch, every Space and Line height below is in those dots, not in points.
        writer.setResolution(144);
        //: the PDF's title: the result file's name, then the program's name
        writer.setTitle(QCoreApplication::translate("ReportPdf", "%1 - %2")
                            .arg(mFileObj::GetFileName(document.statusText()), AppInfo::Title()));
        writer.setCreator(AppInfo::Title() + u' ' + AppInfo::VersionText());
        QPainter painter;
        if (!painter.begin(&writer)) return QCoreApplication::translate("ReportPdf", "The PDF file could not be made.");
        QFont body(QStringLiteral("DejaVu Sans"));
        body.setPointSizeF(9);
        QFont bold = body;
        bold.setBold(true);
        QFont title = body;
        title.setPointSizeF(14);
        title.setBold(true);
        Pages pages(writer, painter);
        // The title line is the file name taken from the document's status text, the same name
        // used in the PDF metadata title.
        pages.Line({mFileObj::GetFileName(document.statusText())}, {0}, title);
        pages.Space(10);
        //: the heading of the summary of the computer
        pages.Line({QCoreApplication::translate("ReportPdf", "System Information")}, {0}, bold);
        for (const SummaryLine line : SummaryLines)
            pages.Line(
                {QCoreApplication::translate("DocumentView", SummaryCaptionText(line)), document.summaryText(line)},
                {0.02, 0.3}, body);
        pages.Space(10);
        //: the heading of the list of results
        pages.Line({QCoreApplication::translate("ReportPdf", "Result")}, {0}, bold);
        // Result columns start at 2 %, 55 %, 72 % and 87 % of the width: name on the left, value
        // right-aligned, unit and status centred.
        const std::vector<double> columns = {0.02, 0.55, 0.72, 0.87};
        const std::vector<Qt::Alignment> align = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter};
        for (int row = 0; row < document.rowCount(); ++row) {
            // Group rows get a small gap and a bold name slightly further left than the result
            // rows under them.
            if (document.rowKind(row) == RowKind::Group) {
                pages.Space(4);
                pages.Line({document.shownText(row, RowText::Name)}, {0.01}, bold);
            } else {
                pages.Line({document.shownText(row, RowText::Name), document.shownText(row, RowText::Value),
                            document.shownText(row, RowText::Unit), document.shownText(row, RowText::Status)},
                           columns, body, align);
            }
        }
        // Charts are added only when monitoring data exists, reports no problem and has at least
        // one series.
        if (monitoring && monitoring->problem.isEmpty() && !monitoring->series.empty()) {
            writer.newPage();
            // A fresh Pages object starts at the top of the new page. The earlier one is not used
            // after this.
            Pages charts(writer, painter);
            charts.Line({QCoreApplication::translate("ReportPdf",
                                                     "Monitoring (measured during the run, not the tests' results)")},
                        {0}, bold);
            charts.Space(6);
            // Fixed colours make the charts print dark on white, whatever the application's own
            // palette is.
            QPalette light;
            light.setColor(QPalette::Base, Qt::white);
            light.setColor(QPalette::Text, Qt::black);
            light.setColor(QPalette::Mid, QColor(170, 170, 170));
            light.setColor(QPalette::Highlight, QColor(48, 140, 198));
            // The test's name, then each statistic some test has, in columns of equal width.
            const std::vector<Monitoring::WindowStatistics> statistics = Monitoring::Statistics(*monitoring);
            std::vector<const Monitoring::StatisticField*> fields;
            // A statistic gets a column only when at least one test has a value for it.
            for (const Monitoring::StatisticField& field : Monitoring::StatisticFields)
                if (std::any_of(statistics.begin(), statistics.end(),
                                [&](const Monitoring::WindowStatistics& s) { return HasValue(s.*field.value); }))
                    fields.push_back(&field);
            // The name column starts at 0, and the statistic columns share 14 %–100 % equally.
            // With four fields their edges are 0.14, 0.355, 0.57 and 0.785.
            std::vector<double> at = {0.0};
            for (size_t f = 0; f < fields.size(); ++f)
                at.push_back(0.14 + 0.86 * double(f) / double(std::max<size_t>(1, fields.size())));
            std::vector<Qt::Alignment> aligned(at.size(), Qt::AlignRight);
            aligned[0] = Qt::AlignLeft;
            QFont small = body, smallBold = bold;
            small.setPointSizeF(7.5);
            smallBold.setPointSizeF(7.5);
            constexpr double Leading = 1.15;
            const QString stress = MonitoringOutput::StressSummary(Monitoring::Stress(*monitoring));
            // The table and the stress test's summary measured first: the charts take the rest of
            // the page, so a stress test's twenty loops stay on it.
            // Headers broken into lines that fit their columns ("GPU load" over "% avg").
            const double columnWidth = charts.width() * 0.86 / double(std::max<size_t>(1, fields.size())) - 4;
            //: the heading of the column of the tests' names
            QStringList header = {QCoreApplication::translate("ReportPdf", "Test")};
            int headerLines = 1;
            for (const Monitoring::StatisticField* field : fields) {
                const QStringList lines = WrapWords(QCoreApplication::translate("Monitoring", field->header),
                                                    QFontMetricsF(smallBold, &writer), columnWidth);
                headerLines = std::max(headerLines, int(lines.size()));
                header << lines.join(u'\n');
            }
            // The height the table and stress summary will need: a header of headerLines lines,
            // one line per test, and the stress paragraph with its 12-unit gap.
            const double table = charts.LineHeight(smallBold, headerLines, Leading) +
                                 double(statistics.size()) * charts.LineHeight(small, 1, Leading) +
                                 (stress.isEmpty() ? 0.0 : charts.ParagraphHeight(stress, small) + 12);
            const double left = charts.Left();
            // The charts get what is left after the table, held between 30 % and 62 % of the free
            // height. With 1500 free and a table of 400, 1084 is clamped down to 930.
            const double chartHeight = std::clamp(left - table - 16, left * 0.3, left * 0.62);
            const QRectF area = charts.Take(chartHeight);
            // The charts drawn at a screen's size, scaled onto the page.
            const QSizeF drawn(960, 960 * area.height() / area.width());
            painter.save();
            painter.translate(area.topLeft());
            painter.scale(area.width() / drawn.width(), area.height() / drawn.height());
            MonitoringCharts::RenderData(painter, QRectF(QPointF(0, 0), drawn), *monitoring,
                                         Monitoring::DefaultSeries(*monitoring), light);
            painter.restore();
            charts.Space(8);
            // The header is drawn after the charts, followed by one row per test in the
            // statistics' order.
            charts.Line(header, at, smallBold, aligned, headerLines, Leading);
            for (const Monitoring::WindowStatistics& s : statistics) {
                QStringList cells = {ShownNames::Name(s.window)};
                for (const Monitoring::StatisticField* field : fields)
                    cells << Number(s.*field->value, field->decimals);
                charts.Line(cells, at, small, aligned, 1, Leading);
            }
            if (!stress.isEmpty()) {
                charts.Space(12);
                charts.Paragraph(stress, small);
            }
        }
        // A failed end means the PDF stream is incomplete, so nothing is written to path.
        if (!painter.end()) return QCoreApplication::translate("ReportPdf", "The PDF file could not be made.");
    }
    AtomicFile file(path);
    // Any step failing returns the file's error text. On success the caller gets an empty string.
    if (!file.open() || !file.write(buffer.data()) || !file.commit()) return file.errorString();
    return {};
}

}  // namespace ReportPdf
