// SPDX-License-Identifier: GPL-3.0-or-later
// The monitoring window: the charts of a run, the series list, the statistics, and the command.
#include "ModernDocuments.h"
#include "MonitoringDocuments.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "charts/MonitoringCharts.h"
#include "controls/SystemColors.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/listview/ListView.h"
#include "output/CompareOutput.h"
#include "output/MonitoringOutput.h"
#include "printing/ReportPdf.h"
#include "reading/CompareTable.h"
#include "ui/frmMain.h"
#include "ui/frmMonitoring.h"
#include "ui/mAppMain.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

const QString TimeSpy = EXAMPLES_DIR "/contoso-timespy.3dmark-result";
const QString Stress = EXAMPLES_DIR "/northwind-stress.3dmark-result";

// Shows a file's monitoring in a window of the size given, as the command does.
bool ShowFile(frmMonitoring& view, const QString& path, QSize size = QSize(1000, 760)) {
    view.resize(size);
    view.ShowFile(path);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

// The x of the grid lines crossing a plot at a third, half and two thirds of its height (a
// series' line may cross one there): grey pixels that stand apart from the background.
QList<int> GridLines(const QImage& image, const QRectF& plot, const QColor& background) {
    QList<int> xs;
    const qreal ratio = image.devicePixelRatio();  // the plot in logical pixels, the image in real ones
    for (const double at : {1.0 / 3, 0.5, 2.0 / 3}) {
        const int y = int((plot.top() + plot.height() * at) * ratio);
        for (int x = int((plot.left() + 3) * ratio); x < int((plot.right() - 3) * ratio); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) < 10 && std::abs(c.green() - c.blue()) < 10 &&
                SystemColors::Contrast(c, background) >= 1.3 && !xs.contains(int(x / ratio)))
                xs << int(x / ratio);
        }
    }
    return xs;
}

QStringList Checked(const QTreeWidget* list) {
    QStringList out;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(list)); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).isValid() && (*it)->checkState(0) == Qt::Checked) out << (*it)->text(0);
    return out;
}

TEST(MonitoringView, ShowsTheChartsOfAGpuTestWithItsDefaultsAndStatistics) {
    frmMonitoring view;
    ASSERT_TRUE(ShowFile(view, TimeSpy));
    EXPECT_TRUE(view.Problem()->isHidden() || !view.Problem()->isVisible());
    EXPECT_FALSE(view.StressSummary()->isVisible());
    EXPECT_EQ(view.Charts()->ChartUnits(), (QStringList{"FPS", "\u00B0C", "MHz", "%"}));
    EXPECT_EQ(Checked(view.SeriesList()),
              (QStringList{"Frame rate (FPS)", "Core 0 temperature (\u00B0C)", "GPU clock (MHz)", "GPU load (%)",
                           "GPU temperature (\u00B0C)"}));
    // A row a test, never the demo; the tests' names from the events.
    QTableWidget* stats = view.StatisticsTable();
    ASSERT_EQ(stats->rowCount(), 3);
    EXPECT_EQ(stats->item(0, 0)->text(), "Graphics test 1");
    EXPECT_EQ(stats->item(2, 0)->text(), "CPU test");
    EXPECT_FALSE(stats->item(0, 1)->text().isEmpty());
    // The tool tip's text: time, test, each value shown.
    const QString hover = view.Charts()->DescribeTime(30.4);  // the nearest sample, at 30.5 s
    EXPECT_TRUE(hover.startsWith("30.5 s \u2014 Graphics test 1\n")) << hover.toStdString();
    EXPECT_TRUE(hover.contains("Frame rate: ")) << hover.toStdString();
    EXPECT_EQ(hover.count(u'\n'), 5);
    // Each value with the decimals of its statistics: clocks in whole MHz, frame rates with two.
    EXPECT_TRUE(QRegularExpression(": [0-9,]+ MHz\\n").match(hover).hasMatch()) << hover.toStdString();
    EXPECT_TRUE(QRegularExpression("Frame rate: [0-9,]+\\.[0-9]{2} FPS").match(hover).hasMatch())
        << hover.toStdString();
    EXPECT_FALSE(SaveScreenshot(&view, "monitoring-gpu-test").isEmpty());
}

TEST(MonitoringView, TickingASeriesShowsItAndZoomingReducesNothingOfTheRange) {
    frmMonitoring view;
    ASSERT_TRUE(ShowFile(view, Stress));
    EXPECT_EQ(view.Charts()->ChartUnits(), (QStringList{"FPS", "\u00B0C", "MHz"}));
    ASSERT_EQ(view.StatisticsTable()->rowCount(), 20);  // twenty loops; the stress test's line under the note
    EXPECT_TRUE(view.StressSummary()->isVisible());
    // The loops as the run record's scores judge them (loop 1 scored 3660, loop 12 3615), with the
    // frame rates measured in them.
    const QString summary = view.StressSummary()->text();
    EXPECT_TRUE(summary.startsWith("Stress test: best loop 1: score 3,660 (")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(" FPS measured), worst loop 12: score 3,615 (")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("frame rate stability 98.8 %")) << summary.toStdString();
    // Tick the fan: a chart of its unit appears.
    for (QTreeWidgetItemIterator it(view.SeriesList()); *it; ++it)
        if ((*it)->text(0) == "Fan speed (%)") (*it)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(view.Charts()->ChartUnits(), (QStringList{"FPS", "\u00B0C", "MHz", "%"}));
    // Zooming keeps the range asked for; a double click in a chart shows the whole run again.
    view.Charts()->SetRange(100, 160);
    EXPECT_DOUBLE_EQ(view.Charts()->RangeFrom(), 100);
    EXPECT_DOUBLE_EQ(view.Charts()->RangeTo(), 160);
    view.Charts()->ResetRange();
    EXPECT_LT(view.Charts()->RangeFrom(), 0);
    EXPECT_GT(view.Charts()->RangeTo(), 1200);
    EXPECT_FALSE(SaveScreenshot(&view, "monitoring-stress-test").isEmpty());
}

// A dark palette: the charts take its background and text, the lines stay apart from both.
TEST(MonitoringView, ChartsFollowADarkPalette) {
    const QPalette dark = DarkPalette();
    frmMonitoring view;
    view.setPalette(dark);
    ASSERT_TRUE(ShowFile(view, TimeSpy));
    const QImage image = view.Charts()->grab().toImage();
    // Mostly the dark background; some light text (the axes' labels); the lines' colours.
    qsizetype darkPixels = 0, lightPixels = 0, total = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2, ++total) {
            const int lightness = image.pixelColor(x, y).lightness();
            darkPixels += lightness < 70;
            lightPixels += lightness > 200;
        }
    EXPECT_GT(darkPixels, total / 2);
    EXPECT_GT(lightPixels, 0);
    EXPECT_LT(lightPixels, total / 20);
    // The grid lines stand out from the dark background.
    const QList<QRectF> plots = view.Charts()->PlotAreas();
    ASSERT_FALSE(plots.isEmpty());
    EXPECT_GE(GridLines(image, plots.front(), dark.color(QPalette::Base)).size(), 2);
    EXPECT_FALSE(SaveScreenshot(&view, "monitoring-gpu-test-dark").isEmpty());
}

// CPU Profile: the processor's clock, temperature and load, a window a thread count.
TEST(MonitoringView, ShowsCpuProfileByItsThreadCounts) {
    frmMonitoring view;
    ASSERT_TRUE(ShowFile(view, EXAMPLES_DIR "/tailspin-cpuprofile.3dmark-result"));
    EXPECT_EQ(view.Charts()->ChartUnits(), (QStringList{"\u00B0C", "MHz", "%"}));
    EXPECT_EQ(Checked(view.SeriesList()),
              (QStringList{"CPU clock (average) (MHz)", "CPU temperature (highest) (\u00B0C)", "CPU load (%)"}));
    QStringList windows;
    for (int row = 0; row < view.StatisticsTable()->rowCount(); ++row)
        windows << view.StatisticsTable()->item(row, 0)->text();
    EXPECT_EQ(windows, (QStringList{"Max threads", "16 threads", "8 threads", "4 threads", "2 threads", "1 thread"}));
    // The processor's statistics first.
    QHeaderView* header = view.StatisticsTable()->horizontalHeader();
    EXPECT_TRUE(view.StatisticsTable()->horizontalHeaderItem(header->logicalIndex(1))->text().startsWith("CPU"));
    EXPECT_FALSE(SaveScreenshot(&view, "monitoring-cpu-profile").isEmpty());
}

// One time axis: every chart's plot starts and ends at the same x, so the upper charts' grid lines
// stand at the times the lowest one names, after a zoom and a resize too.
TEST(MonitoringView, EveryChartSharesOnePlotWidth) {
    frmMonitoring view;
    ASSERT_TRUE(ShowFile(view, EXAMPLES_DIR "/tailspin-cpuprofile.3dmark-result"));
    const QColor background = view.palette().color(QPalette::Base);
    const auto expectAligned = [&](const char* when) {
        QCoreApplication::processEvents();
        const QList<QRectF> plots = view.Charts()->PlotAreas();
        ASSERT_EQ(plots.size(), 3) << when;
        const QImage image = view.Charts()->grab().toImage();
        QList<int> lowest = GridLines(image, plots.back(), background);
        EXPECT_GE(lowest.size(), 2) << when;
        for (const QRectF& plot : plots) {
            EXPECT_NEAR(plot.left(), plots.back().left(), 1) << when;
            EXPECT_NEAR(plot.right(), plots.back().right(), 1) << when;
            EXPECT_GT(plot.width(), view.Charts()->width() / 2) << when;
            // The grid lines as drawn, at the same x in every chart.
            const QList<int> lines = GridLines(image, plot, background);
            for (const int x : lowest)
                EXPECT_TRUE(lines.contains(x) || lines.contains(x - 1) || lines.contains(x + 1))
                    << when << ": no grid line at " << x << " in the chart at " << plot.top();
        }
    };
    expectAligned("shown");
    view.Charts()->SetRange(50, 120);
    expectAligned("zoomed");
    view.resize(1300, 800);
    expectAligned("resized");
    view.Charts()->ResetRange();
    expectAligned("reset");
}

// Zoomed into the middle of a test, its band is still named, at the left of the plot.
TEST(MonitoringView, ABandCutByAZoomKeepsItsName) {
    frmMonitoring view;
    ASSERT_TRUE(ShowFile(view, TimeSpy));
    view.Charts()->SetRange(20, 35);  // inside Graphics test 1
    QCoreApplication::processEvents();
    const QRectF plot = view.Charts()->PlotAreas().front();
    const QImage image = view.Charts()->grab().toImage();
    const QColor background = view.palette().color(QPalette::Base);
    int textPixels = 0;
    const int line = view.fontMetrics().height();
    const qreal ratio = image.devicePixelRatio();
    for (int y = int((plot.top() + 1) * ratio); y < int((plot.top() + line) * ratio); ++y)
        for (int x = int((plot.left() + 2) * ratio); x < int((plot.left() + 100) * ratio); ++x)
            textPixels += SystemColors::Contrast(image.pixelColor(x, y), background) >= 4.5;
    EXPECT_GT(textPixels, 20);
}

// A run far longer than any real one: what is drawn stays within what the pixels can show.
TEST(MonitoringView, AVeryLongRunIsReducedToThePixels) {
    resultgen::MonitoredRun run = resultgen::TimeSpyRun();
    run.samples = 100000;
    Monitoring::Sources sources;
    sources.csv = resultgen::MonitoringCsv(run);
    frmMonitoring view;
    view.resize(1000, 760);
    view.ShowData(Monitoring::Parse(sources), "long");
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.Data().times.size(), 100000u);
    // Five series, at most two points a pixel of the plot, whatever part of the run is shown.
    const qsizetype most = 5 * 2 * view.Charts()->width() + 200;
    EXPECT_LT(view.Charts()->PointCount(), most);
    EXPECT_GT(view.Charts()->PointCount(), 100);
    view.Charts()->SetRange(10, 20);  // some 9,000 samples
    EXPECT_LT(view.Charts()->PointCount(), most);
    EXPECT_GT(view.Charts()->PointCount(), 1000);
}

// The mean of 45.3 and 45.4 is 45.349999999999994 in binary: every place that shows it says the
// same, as the text report does.
TEST(MonitoringView, OneStatisticReadsTheSameWhereverItShows) {
    Monitoring::Sources sources;
    sources.csv =
        "BM/RunTimeSeconds:E;BM/Events:E;BM/FramesPerSecond:E;GPUZ/GpuTemperature/0/2:\r\n"
        "0.0;BeginWorkloadWork:TimeSpyGt1P:TimeSpyGt1P:0:0;;\r\n"
        "1.0;;60.0;45.3\r\n"
        "2.0;;60.0;45.4\r\n"
        "3.0;EndWorkloadWork:TimeSpyGt1P:TimeSpyGt1P:1:0;;\r\n";
    const Monitoring::Data data = Monitoring::Parse(sources);
    const std::vector<Monitoring::WindowStatistics> statistics = Monitoring::Statistics(data);
    ASSERT_EQ(statistics.size(), 1u);
    ASSERT_EQ(statistics[0].gpuTemperatureAverage, (45.3 + 45.4) / 2);
    ASSERT_LT(statistics[0].gpuTemperatureAverage, 45.35);

    frmMonitoring view;
    view.ShowData(data, "one");
    QTableWidget* table = view.StatisticsTable();
    int column = -1;
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->horizontalHeaderItem(c)->text() == QString("GPU \u00B0C\navg")) column = c;
    ASSERT_GE(column, 0);
    EXPECT_EQ(table->item(0, column)->text(), "45.4");

    MemoryDocument report;
    MonitoringOutput::WriteStatisticRows(data, report);
    QString reported;
    for (int row = 0; row < report.rowCount(); ++row)
        if (report.rowName(row) == "GPU temperature, average") reported = report.rowCell(row, RowText::Value);
    EXPECT_EQ(reported, "45.4");

    // A set of two runs in a comparison shows their mean alike; a difference that rounds to
    // nothing has no sign.
    Compare::Run first, second;
    first.path = "a/one.3dmark-result";
    second.path = "a/two.3dmark-result";
    first.lines.push_back({Compare::LineKind::Monitoring, "Monitoring: Graphics test 1", "GPU temperature, average",
                           "\u00B0C", "45.3", 45.3});
    second.lines.push_back({Compare::LineKind::Monitoring, "Monitoring: Graphics test 1", "GPU temperature, average",
                            "\u00B0C", "45.4", 45.4});
    const Compare::Table set = Compare::Build({first, second}, Compare::Grouping{{0, 0}, {"a"}});
    ASSERT_EQ(set.rows.size(), 1u);
    EXPECT_EQ(set.rows[0].cells[0].Text(1), "45.4");
    EXPECT_EQ(CompareOutput::DifferenceText(-0.04), "+0.0 %");
    EXPECT_EQ(CompareOutput::DifferenceText(-1.005), "-1.0 %");
    EXPECT_EQ(CompareOutput::DifferenceText(1.05), "+1.1 %");
}

TEST(MonitoringView, WithoutMonitoringItSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run1.3dmark-result");
    WriteArchive(path, {{"Result.xml", resultgen::TimeSpyResultXml().toUtf8()},
                        {"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()}});
    frmMonitoring view;
    view.ShowFile(path);
    view.show();
    EXPECT_TRUE(view.Problem()->isVisible());
    EXPECT_EQ(view.Problem()->text(), "The file has no monitoring data (Monitoring.csv).");
    EXPECT_EQ(view.StatisticsTable()->rowCount(), 0);
    EXPECT_FALSE(SaveScreenshot(&view, "monitoring-none").isEmpty());
}

TEST(MonitoringView, AStorageRunShowsItsTableOfTraces) {
    frmMonitoring view;
    ASSERT_TRUE(ShowFile(view, EXAMPLES_DIR "/contoso-storage.3dmark-result", QSize(1000, 600)));
    EXPECT_TRUE(view.StorageTable()->isVisible());
    ASSERT_EQ(view.StorageTable()->rowCount(), 7);
    EXPECT_EQ(view.StorageTable()->item(0, 0)->text(), "Battlefield V load");
    EXPECT_EQ(view.StorageTable()->horizontalHeaderItem(1)->text(), "Bandwidth (MB/s)");
    EXPECT_EQ(view.StorageTable()->item(0, 1)->text(), "1,741.86");
    EXPECT_FALSE(SaveScreenshot(&view, "monitoring-storage").isEmpty());
}

TEST(MonitoringView, ChartsAreSavedAsPngAndSvg) {
    frmMonitoring view;
    ASSERT_TRUE(ShowFile(view, TimeSpy, QSize(900, 700)));
    QTemporaryDir dir;
    EXPECT_EQ(view.SaveCharts(dir.filePath("charts.png")), "");
    EXPECT_EQ(view.SaveCharts(dir.filePath("charts.svg")), "");
    QImage image(dir.filePath("charts.png"));
    EXPECT_EQ(image.size(), view.Charts()->size() * view.devicePixelRatioF());
    const QByteArray svg = ReadFile(dir.filePath("charts.svg"));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("Graphics test 1"));

    // Asked for a name, the dialog proposes one after the result file, in its folder.
    RecordingPrompts prompts;
    prompts.dialogAnswers << dir.filePath("chosen.svg");
    EXPECT_EQ(view.SaveCharts(".svg"), "");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].defaultName, QFileInfo(TimeSpy).completeBaseName() + "-monitoring.svg");
    EXPECT_EQ(prompts.dialogs[0].folder, QFileInfo(TimeSpy).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("chosen.svg")));
}

// The command: on for current files, off with the reason for the others.
TEST(MonitoringCommand, IsOnlyForCurrentFiles) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mAppMain::StartUpResult started = mAppMain::StartUp({EXAMPLES_DIR "/contoso-vantage.3dr"});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    cButton command = w.MainBar[0]->Buttons().Item("VIEW_MONITORING");
    EXPECT_FALSE(command.Enabled());
    EXPECT_TRUE(command.ToolTip().contains("only current 3DMark result files")) << command.ToolTip().toStdString();
    prompts.dialogAnswers = {TimeSpy};
    w.ButtonClick(0, w.MainBar[0]->Buttons().Item("FILE_OPEN"));
    EXPECT_TRUE(command.Enabled());
    EXPECT_EQ(command.ShortcutKey(), 'M');
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(w.MonitoringWindow(), nullptr);
    EXPECT_TRUE(w.MonitoringWindow()->isVisible());
    EXPECT_TRUE(w.MonitoringWindow()->windowTitle().startsWith("contoso-timespy.3dmark-result - Monitoring"));
    w.MonitoringWindow()->close();
}

}  // namespace

namespace {

QString PdfInfo(const QString& path, const QStringList& args = {}) {
    QProcess process;
    process.start("pdfinfo", args + QStringList{path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Export as PDF: the summary and results, then the default charts and the statistics; on A4
// or Letter.
// The charts drawn on a page of a finer resolution (the PDF's) look as they do on the screen: laid
// out with the screen's fonts, their labels drawn larger once ran over the value axes.
TEST(ReportPdfExport, TheChartsLookTheSameAtAFinerResolution) {
    const Monitoring::Data data = Monitoring::Read(TimeSpy);
    ASSERT_TRUE(data.problem.isEmpty()) << data.problem.toStdString();
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    const auto drawn = [&](int dpi) {
        QImage image(960, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        QPainter painter(&image);
        MonitoringCharts::RenderData(painter, QRectF(0, 0, 960, 600), data, Monitoring::DefaultSeries(data), light);
        return image;
    };
    const int screenDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    const QImage screen = drawn(screenDpi), page = drawn(2 * screenDpi);
    // The strip of the value axes' titles and labels, where the larger labels ran over.
    qsizetype differing = 0, inked = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < 80; ++x) {
            const bool ink = qGray(screen.pixel(x, y)) < 128, pageInk = qGray(page.pixel(x, y)) < 128;
            inked += ink;
            differing += ink != pageInk;
        }
    ASSERT_GT(inked, 500);
    EXPECT_LT(double(differing) / double(inked), 0.1) << differing << " of " << inked;
}

TEST(ReportPdfExport, HoldsTheResultsTheChartsAndTheStatistics) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mAppMain::StartUpResult started = mAppMain::StartUp({TimeSpy});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    QTemporaryDir dir;
    prompts.dialogAnswers = {dir.filePath("run.pdf")};
    w.ButtonClick(0, w.MainBar[0]->Buttons().Item("FILE_EXPORT"));
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_TRUE(prompts.dialogs[0].filter.endsWith("|PDF (*.pdf)|*.pdf"));
    EXPECT_TRUE(prompts.messages.empty()) << prompts.texts().join('|').toStdString();
    const QString pdf = dir.filePath("run.pdf");
    ASSERT_TRUE(ReadFile(pdf).startsWith("%PDF"));
    // Kept beside the screenshots, to be looked at.
    QFile::remove(SCREENSHOT_DIR "/report-timespy.pdf");
    QFile::copy(pdf, SCREENSHOT_DIR "/report-timespy.pdf");
    EXPECT_TRUE(PdfInfo(pdf).contains(QRegularExpression("Pages:\\s+2\\n"))) << PdfInfo(pdf).toStdString();
    const QString text = PdfText(pdf);
    // Every statistic some test has, the loads too, under headers of two lines.
    for (const char* expected :
         {"System Information", "Contoso Z790 Vantage-ITX/ax", "Graphics test 1", "115.02",
          "Monitoring (measured during the run, not the tests' results)", "GPU load", "CPU load"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    ASSERT_EQ(launcher.starts.size(), 1u);  // opened as other exports are
    // Nothing set up to show it: said in the status bar, not in a box.
    launcher.finish(0, 3);
    EXPECT_TRUE(prompts.messages.empty()) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(w.Note().startsWith("Saved as " + pdf)) << w.Note().toStdString();

    // A stress test's twenty loops and its summary on the charts' page: two pages in all.
    const Monitoring::Data stress = Monitoring::Read(Stress);
    const QString stressPdf = dir.filePath("stress.pdf");
    EXPECT_EQ(ReportPdf::Write(stressPdf, w, &stress), "");
    QFile::remove(SCREENSHOT_DIR "/report-stress.pdf");
    QFile::copy(stressPdf, SCREENSHOT_DIR "/report-stress.pdf");
    EXPECT_TRUE(PdfInfo(stressPdf).contains(QRegularExpression("Pages:\\s+2\\n"))) << PdfInfo(stressPdf).toStdString();
    const QString stressText = PdfText(stressPdf);
    EXPECT_TRUE(stressText.contains("Stress test: best loop 1")) << stressText.toStdString();
    EXPECT_EQ(stressText.count(QRegularExpression("\\bLoop \\d+\\b")), 20) << stressText.toStdString();

    // The paper.
    Monitoring::Data none;
    EXPECT_EQ(ReportPdf::Write(dir.filePath("a4.pdf"), w, &none, QPageSize::A4), "");
    EXPECT_EQ(ReportPdf::Write(dir.filePath("letter.pdf"), w, nullptr, QPageSize::Letter), "");
    EXPECT_TRUE(PdfInfo(dir.filePath("a4.pdf")).contains("(A4)"));
    EXPECT_TRUE(PdfInfo(dir.filePath("letter.pdf")).contains("(letter)"));
    EXPECT_TRUE(PdfInfo(dir.filePath("a4.pdf")).contains(QRegularExpression("Pages:\\s+1\\n")));
}

}  // namespace
