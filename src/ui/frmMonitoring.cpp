// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmMonitoring.h"

#include "ui/FormParts.h"
#include "ui/KeptSize.h"

#include "charts/MonitoringCharts.h"
#include "output/MonitoringOutput.h"
#include "reading/ShownNames.h"
#include "system/AppInfo.h"
#include "system/Prompts.h"
#include "system/mFileDialog.h"
#include "system/mFileObj.h"
#include "system/mNumberFormat.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace {

using Monitoring::HasValue;

QString Number(double value, int decimals) {
    return HasValue(value) ? mNumberFormat::FormatNumber(value, decimals) : QString();
}

}  // namespace

frmMonitoring::frmMonitoring(QWidget* parent)
    : QWidget(parent, Qt::Window), m_data(std::make_unique<Monitoring::Data>()) {
    setWindowTitle(tr("Monitoring - %1").arg(AppInfo::Title()));
    setMinimumSize(640, 420);

    m_list = new QTreeWidget;
    //: the header of the list of measured series (temperatures, clocks, frame rate)
    m_list->setHeaderLabel(tr("Series"));
    m_list->setMinimumWidth(220);
    // Whole names, with a scroll bar where the column is narrower than they are.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    connect(m_list, &QTreeWidget::itemChanged, this, &frmMonitoring::ListChanged);

    m_charts = new MonitoringCharts;
    m_problem = new QLabel;
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setWordWrap(true);
    m_storage = new QTableWidget;
    m_storage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_storage->setTabKeyNavigation(false);
    m_storage->verticalHeader()->setVisible(false);
    m_pages = new QStackedWidget;
    m_pages->addWidget(m_charts);
    m_pages->addWidget(m_storage);
    m_pages->addWidget(m_problem);

    m_note = new QLabel(tr("Measured during the run: these are not the tests' results."));
    // A stress test's verdict over its loops: a line of its own, wrapped, never cut by the table.
    m_stress = new QLabel;
    m_stress->setWordWrap(true);
    m_stress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statistics = new QTableWidget;
    m_statistics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the arrows move between cells.
    m_statistics->setTabKeyNavigation(false);
    m_statistics->verticalHeader()->setVisible(false);
    m_statistics->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    auto* savePng = new QPushButton(tr("Save as &PNG\u2026"));
    auto* saveSvg = new QPushButton(tr("Save as S&VG\u2026"));
    //: shows the charts over the whole run again, after a zoom
    auto* reset = new QPushButton(tr("&Whole Run"));
    m_chartButtons = {savePng, saveSvg, reset};
    savePng->setObjectName(QStringLiteral("savePng"));
    saveSvg->setObjectName(QStringLiteral("saveSvg"));
    for (const auto& [button, suffix] : {std::pair{savePng, ".png"}, std::pair{saveSvg, ".svg"}})
        connect(button, &QPushButton::clicked, this, [this, suffix = QString::fromLatin1(suffix)] {
            if (const QString error = SaveCharts(suffix); !error.isEmpty()) Prompts::ShowWarning(error);
        });
    connect(reset, &QPushButton::clicked, m_charts, &MonitoringCharts::ResetRange);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(savePng);
    buttons->addWidget(saveSvg);

    auto* right = m_right = new QSplitter(Qt::Vertical);
    right->addWidget(m_pages);
    auto* lower = m_lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(m_note);
    lowerLayout->addWidget(m_stress);
    lowerLayout->addWidget(m_statistics);
    right->addWidget(lower);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 1);
    auto* split = m_split = new QSplitter(Qt::Horizontal);
    split->addWidget(m_list);
    split->addWidget(right);
    split->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split);

    // The series list takes the keys first: arrows and Space tick the series.
    m_list->setFocus();
    // Room for four charts and the statistics.
    KeptSize::Restore(*this, QStringLiteral("monitoring/size"), QSize(1000, 860));
    FormParts::CloseOnEscapeAndCtrlW(*this);
}

frmMonitoring::~frmMonitoring() = default;

void frmMonitoring::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitStatistics();
}

void frmMonitoring::closeEvent(QCloseEvent* event) {
    KeptSize::Keep(*this, QStringLiteral("monitoring/size"));
    QWidget::closeEvent(event);
}

void frmMonitoring::ShowFile(const QString& path) {
    ShowData(Monitoring::Read(path), mFileObj::GetFileName(path), path);
}

void frmMonitoring::ShowDocument(const Document& document) {
    ShowData(Monitoring::Read(document.path, document.devices()), document.fileName(), document.path);
}

void frmMonitoring::FollowDocument(const Document& document) {
    if (!isVisible()) return;  // read again when it is shown
    if (document.isOpen())
        ShowDocument(document);
    else
        close();
}

void frmMonitoring::ShowData(Monitoring::Data data, const QString& caption, const QString& path) {
    *m_data = std::move(data);
    m_path = path;
    //: %1 is the result file's name, %2 the program's
    setWindowTitle(tr("%1 - Monitoring - %2").arg(caption, AppInfo::Title()));
    BuildList();
    const bool charts = m_data->problem.isEmpty() && !m_data->series.empty();
    if (!m_data->storage.empty()) {
        FillStorage();
        m_pages->setCurrentWidget(m_storage);
    } else if (charts) {
        m_pages->setCurrentWidget(m_charts);
    } else {
        m_problem->setText(m_data->problem.isEmpty() ? tr("The file has no monitoring series to chart.")
                                                     : ShownNames::Message(m_data->problem));
        m_pages->setCurrentWidget(m_problem);
    }
    m_charts->SetData(charts ? m_data.get() : nullptr,
                      charts ? Monitoring::DefaultSeries(*m_data) : std::vector<int>{});
    FillStatistics();
    // Only what there is: the list and the buttons with charts, the statistics where they have values.
    m_list->setVisible(charts);
    for (QWidget* button : m_chartButtons) button->setEnabled(charts);
    m_lower->setVisible(charts);
}

// Every series, by device: the benchmark's own, the processor, each card, each drive.
void frmMonitoring::BuildList() {
    m_filling = true;
    m_list->clear();
    const std::vector<int> shown = Monitoring::DefaultSeries(*m_data);
    // The benchmark's own first, then the processor, the cards and the drives; each device's
    // series by name, core 2 before core 10.
    std::vector<size_t> order(m_data->series.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto rank = [](const Monitoring::Series& s) {
        if (s.deviceName.isEmpty()) return 0;
        if (s.deviceName == QLatin1String("Processor")) return 1;
        return s.quantity.startsWith(QLatin1String("Storage")) ? 3 : 2;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Monitoring::Series &x = m_data->series[a], &y = m_data->series[b];
        if (rank(x) != rank(y)) return rank(x) < rank(y);
        if (x.deviceName != y.deviceName) return x.deviceName < y.deviceName;
        if (x.derived != y.derived) return x.derived;
        if (x.quantity != y.quantity) return x.quantity < y.quantity;
        return x.device < y.device;
    });
    std::map<QString, QTreeWidgetItem*> devices;
    for (const size_t i : order) {
        const Monitoring::Series& s = m_data->series[i];
        //: the group of the series the benchmark records itself, beside the processor, cards and drives
        const QString device = s.deviceName.isEmpty() ? tr("Benchmark") : ShownNames::Name(s.deviceName);
        QTreeWidgetItem*& parent = devices[device];
        if (!parent) {
            parent = new QTreeWidgetItem(m_list, {device});
            parent->setToolTip(0, device);
            parent->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(
            parent, {s.unit.isEmpty() ? ShownNames::Name(s.label)
                                      : QStringLiteral("%1 (%2)").arg(ShownNames::Name(s.label), s.unit)});
        item->setData(0, Qt::UserRole, int(i));
        item->setToolTip(0, s.derived ? item->text(0) : item->text(0) + u'\n' + s.column);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0,
                            std::find(shown.begin(), shown.end(), int(i)) != shown.end() ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    // The list as wide as its names and the scroll bar a long list has, up to a third of the window.
    m_list->resizeColumnToContents(0);
    const QList<int> sizes = m_split->sizes();
    const int total = sizes.value(0) + sizes.value(1) > 0 ? sizes.value(0) + sizes.value(1) : width();
    const int scrollBar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int list = std::min(m_list->columnWidth(0) + 2 * m_list->frameWidth() + scrollBar + 4, total / 3);
    m_split->setSizes({list, total - list});
}

void frmMonitoring::ListChanged(QTreeWidgetItem*) {
    if (m_filling) return;
    std::vector<int> shown;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).isValid() && (*it)->checkState(0) == Qt::Checked)
            shown.push_back((*it)->data(0, Qt::UserRole).toInt());
    m_charts->SetShown(shown);
}

void frmMonitoring::FillStatistics() {
    const std::vector<Monitoring::WindowStatistics> stats = Monitoring::Statistics(*m_data);
    // Headers on two lines ("GPU °C" over "avg"): the columns as narrow as their numbers.
    //: a column of the statistics: the test of the run the line is for
    QStringList columns = {tr("Test")};
    for (const Monitoring::StatisticField& field : Monitoring::StatisticFields) {
        QString header = QCoreApplication::translate("Monitoring", field.header);
        if (const qsizetype space = header.lastIndexOf(u' '); space > 0) header[space] = u'\n';
        columns << header;
    }
    const Monitoring::StressStatistics stress = Monitoring::Stress(*m_data);
    m_statistics->clear();
    m_statistics->setColumnCount(int(columns.size()));
    m_statistics->setHorizontalHeaderLabels(columns);
    m_statistics->setRowCount(int(stats.size()));
    int row = 0;
    for (const Monitoring::WindowStatistics& s : stats) {
        m_statistics->setItem(row, 0, new QTableWidgetItem(ShownNames::Name(s.window)));
        int column = 1;
        for (const Monitoring::StatisticField& field : Monitoring::StatisticFields) {
            auto* item = new QTableWidgetItem(Number(s.*field.value, field.decimals));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_statistics->setItem(row, column++, item);
        }
        ++row;
    }
    m_stress->clear();
    m_stress->setText(MonitoringOutput::StressSummary(stress));
    m_stress->setVisible(stress.present);
    // A column no window gives a value is left out (no frames in CPU Profile, say).
    for (int c = 1; c < m_statistics->columnCount(); ++c) {
        bool empty = true;
        for (int r = 0; r < int(stats.size()) && empty; ++r)
            empty = !m_statistics->item(r, c) || m_statistics->item(r, c)->text().isEmpty();
        m_statistics->setColumnHidden(c, empty && !stats.empty());
    }
    // The processor's columns first for a CPU test, the card's for the others. The header as tall
    // as its two lines, whatever the style makes of them.
    QHeaderView* header = m_statistics->horizontalHeader();
    header->setMinimumHeight(header->fontMetrics().lineSpacing() * 2 + header->fontMetrics().height() / 2 + 6);
    for (int c = 0; c < m_statistics->columnCount(); ++c) header->moveSection(header->visualIndex(c), c);
    if (m_data->run == Monitoring::RunKind::CpuTest) {
        int to = 1;
        for (int c = 1; c < m_statistics->columnCount(); ++c)
            if (QLatin1String(Monitoring::StatisticFields[c - 1].header).startsWith(QLatin1String("CPU")))
                header->moveSection(header->visualIndex(c), to++);
    }
    m_statistics->resizeColumnsToContents();
    m_note->setVisible(row > 0 || stress.present);
    FitStatistics();
}

// The statistics as tall as their rows, up to two fifths of the height: every test of a run
// in sight, and the charts never squeezed by a stress test's twenty loops.
void frmMonitoring::FitStatistics() {
    if (isVisible()) layout()->activate();
    int rows = m_statistics->horizontalHeader()->sizeHint().height() + 2 * m_statistics->frameWidth();
    for (int r = 0; r < m_statistics->rowCount(); ++r) rows += m_statistics->rowHeight(r);
    // Room for a horizontal scroll bar: the columns are often wider than the window.
    rows += m_statistics->horizontalScrollBar()->sizeHint().height();
    int wanted = rows + 2;
    for (QLabel* label : {m_note, m_stress})
        if (label->isVisibleTo(this))
            wanted += label->heightForWidth(std::max(m_lower->width(), 400)) + m_lower->layout()->spacing();
    QList<int> sizes = m_right->sizes();
    int total = sizes.value(0) + sizes.value(1);
    if (total <= 0) total = height() * 4 / 5;
    const int lower = std::min(wanted, total * 2 / 5);
    m_right->setSizes({total - lower, lower});
}

void frmMonitoring::FillStorage() {
    const Monitoring::Data& data = *m_data;
    //: a column of the storage results: the recorded disk workload the line is for
    QStringList columns = {tr("Trace")};
    // "Access time (µs)" over "50th percentile": seven columns fit the window's width.
    for (const Monitoring::StorageField& field : Monitoring::StorageFields) {
        const QString name = QLatin1String(field.name);
        columns << ShownNames::Name(name.section(QStringLiteral(", "), 0, 0)) +
                       QStringLiteral(" (%1)").arg(QString::fromUtf8(field.unit)) +
                       (name.contains(QStringLiteral(", "))
                            ? u'\n' + ShownNames::Name(name.section(QStringLiteral(", "), 1))
                            : QString());
    }
    m_storage->clear();
    m_storage->setColumnCount(int(columns.size()));
    m_storage->setHorizontalHeaderLabels(columns);
    for (int c = 1; c < columns.size(); ++c) m_storage->horizontalHeaderItem(c)->setToolTip(columns[c]);
    m_storage->setRowCount(int(data.storage.size()));
    for (size_t r = 0; r < data.storage.size(); ++r) {
        const Monitoring::StorageTrace& trace = data.storage[r];
        m_storage->setItem(int(r), 0, new QTableWidgetItem(trace.name));
        for (size_t c = 0; c < trace.values.size(); ++c) {
            auto* item = new QTableWidgetItem(Number(trace.values[c], Monitoring::StorageFields[c].decimals));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_storage->setItem(int(r), int(c) + 1, item);
        }
    }
    m_storage->resizeColumnsToContents();
    // The header keeps the height of one line unless told; the window grows to show every column
    // where the screen has room (a Storage run has no charts to share it with).
    QHeaderView* header = m_storage->horizontalHeader();
    header->setMinimumHeight(header->fontMetrics().lineSpacing() * 2 + header->fontMetrics().height() / 2 + 6);
    m_storage->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    const int wanted = sizeHint().width();
    const QScreen* screen = this->screen();
    if (wanted > width()) resize(std::min(wanted, screen ? screen->availableGeometry().width() : wanted), height());
}

QString frmMonitoring::SaveCharts(const QString& path) {
    QString target = path;
    if (target.isEmpty() || target.startsWith(u'.')) {
        const bool svg = target == QLatin1String(".svg");
        // Named after the result file, so that charts of several runs tell which is which.
        const QFileInfo result(m_path);
        const QString name = (m_path.isEmpty() ? QString() : result.completeBaseName() + u'-') +
                             QStringLiteral("monitoring") + (svg ? QStringLiteral(".svg") : QStringLiteral(".png"));
        target =
            mFileDialog::ShowSaveDialog(svg ? QStringLiteral("SVG (*.svg)|*.svg") : QStringLiteral("PNG (*.png)|*.png"),
                                        name, tr("Save Charts"), m_path.isEmpty() ? QString() : result.absolutePath());
        if (target.isEmpty()) return {};
    }
    const QSize size = m_charts->size();
    if (target.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(target);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&svg)) return tr("The charts could not be written to %1.").arg(target);
        m_charts->Render(painter, QRectF(QPointF(0, 0), size));
        painter.end();
        return {};
    }
    const qreal ratio = devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    m_charts->Render(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image.save(target) ? QString() : tr("The charts could not be written to %1.").arg(target);
}
