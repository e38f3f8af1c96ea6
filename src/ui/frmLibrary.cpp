// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmLibrary.h"

#include "controls/SystemColors.h"
#include "library/LibraryIndexer.h"
#include "output/LibraryOutput.h"
#include "system/AppInfo.h"
#include "system/AtomicFile.h"
#include "system/Prompts.h"
#include "system/mFileDialog.h"
#include "system/mNumberFormat.h"
#include "system/mShellObj.h"
#include "ui/FormParts.h"
#include "ui/KeptSize.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QThreadPool>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>
#include <set>

namespace {

// Colours for the cards of a trend, apart on a light and on a dark background.
const QColor CardColours[] = {QColor(0x1f, 0x77, 0xd4), QColor(0xe0, 0x6c, 0x10), QColor(0x2c, 0xa0, 0x2c),
                              QColor(0x94, 0x67, 0xbd), QColor(0x17, 0xbe, 0xcf), QColor(0xbc, 0xbd, 0x22)};

QDateTime Moment(const QString& utc) { return QDateTime::fromString(utc, Qt::ISODate); }

// The run a point of the chart stands for.
const LibraryStore::TrendPoint* PointAt(const std::vector<LibraryStore::TrendPoint>& points, const QPointF& at) {
    for (const LibraryStore::TrendPoint& p : points)
        if (std::abs(double(Moment(p.date).toMSecsSinceEpoch()) - at.x()) < 1 && std::abs(p.value - at.y()) < 1e-9)
            return &p;
    return nullptr;
}

}  // namespace

void LibraryModel::SetRuns(std::vector<Library::Run> runs, QHash<qint64, Regressions::Verdict> verdicts) {
    beginResetModel();
    m_runs = std::move(runs);
    m_verdicts = std::move(verdicts);
    endResetModel();
}

int LibraryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_runs.size()); }
int LibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const names[] = {
        "Date",      "Benchmark", "Preset",           "Score", "Graphics card", "Driver",
        "Processor", "Memory",    "Operating system", "File",  "Folder"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromLatin1(names[section]);
    return {};
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_runs.size())) return {};
    const Library::Run& run = m_runs[std::size_t(index.row())];
    const auto verdict = m_verdicts.constFind(run.id);
    const bool flagged = verdict != m_verdicts.constEnd() && verdict->flagged;
    const int column = index.column();
    if (role == SortRole) {
        if (column == Date) return run.date.isEmpty() ? QStringLiteral("~") + run.path : run.date;
        if (column == Score) return std::isnan(run.score) ? -1.0 : run.score;
        return data(index, Qt::DisplayRole).toString().toLower();
    }
    if (role == Qt::DisplayRole) {
        switch (column) {
            case Date: return run.dateShown;
            case Benchmark: return run.benchmark;
            case Preset: return run.preset;
            case Score:
                // A file that could not be read shows why instead.
                if (run.state == Library::State::Broken) return run.reason;
                if (std::isnan(run.score)) return QString();
                return (flagged ? QStringLiteral("\u25BC ") : QString()) + mNumberFormat::FormatNumber(run.score, 0);
            case Gpu: return run.gpu;
            case Driver: return run.driver;
            case Cpu: return run.cpu;
            case Memory: return run.memory;
            case Os: return run.os;
            case File: return run.fileName();
            case Folder: return run.folder();
        }
        return {};
    }
    if (role == Qt::ToolTipRole) {
        if (run.state != Library::State::Read) return run.reason;
        if (column == Score && flagged) return verdict->reason;
        if (column == File || column == Folder) return run.path;
        return data(index, Qt::DisplayRole);
    }
    if (role == Qt::ForegroundRole) {
        const QPalette palette = QApplication::palette();
        if (run.state == Library::State::Gone) return palette.color(QPalette::Disabled, QPalette::Text);
        if (column == Score && (flagged || run.state == Library::State::Broken))
            return SystemColors::Readable(QColor(0xc0, 0x1c, 0x28), palette.color(QPalette::Base));
        return {};
    }
    if (role == Qt::TextAlignmentRole && column == Score && run.state != Library::State::Broken)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

frmLibrary::frmLibrary(QWidget* parent, const QString& databasePath)
    : QWidget(parent, Qt::Window), m_databasePath(databasePath.isEmpty() ? LibraryStore::DefaultPath() : databasePath) {
    setWindowTitle(QStringLiteral("Library - ") + AppInfo::Title());
    setMinimumSize(640, 420);

    auto* addFolder = new QPushButton(QStringLiteral("&Add Folder\u2026"));
    addFolder->setToolTip(
        QStringLiteral("Every result file under a folder joins the library, and new ones as they come"));
    connect(addFolder, &QPushButton::clicked, this, [this] {
        const QString folder = mFileDialog::ShowFolderDialog(QStringLiteral("Add Folder"));
        if (!folder.isEmpty()) AddFolder(folder);
    });
    auto* rescan = new QPushButton(QStringLiteral("&Rescan"));
    rescan->setToolTip(QStringLiteral("Read what is new or changed in the library's folders"));
    connect(rescan, &QPushButton::clicked, this, &frmLibrary::Rescan);
    m_search = new QLineEdit;
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(QStringLiteral("Search: words, gpu:4070, driver:561, score:>12000, after:2025-01-01"));
    m_searchSoon.setSingleShot(true);
    m_searchSoon.setInterval(120);
    connect(&m_searchSoon, &QTimer::timeout, this, &frmLibrary::Reload);
    connect(m_search, &QLineEdit::textChanged, this, [this] { m_searchSoon.start(); });
    auto* exportRows = new QPushButton(QStringLiteral("E&xport\u2026"));
    connect(exportRows, &QPushButton::clicked, this, [this] {
        const QString path = mFileDialog::ShowSaveDialog(QStringLiteral("CSV (*.csv)|*.csv|JSON (*.json)|*.json"),
                                                         QStringLiteral("library.csv"), QStringLiteral("Export"));
        if (path.isEmpty()) return;
        if (const QString problem = ExportRows(path); !problem.isEmpty())
            Prompts::ShowWarning(QStringLiteral("The runs could not be written to %1: %2").arg(path, problem));
    });
    auto* bar = new QHBoxLayout;
    bar->addWidget(addFolder);
    bar->addWidget(rescan);
    bar->addWidget(m_search, 1);
    bar->addWidget(exportRows);

    m_message = new QLabel;
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = new QProgressBar;
    m_progress->setTextVisible(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &frmLibrary::CancelIndexing);
    auto* status = new QHBoxLayout;
    status->addWidget(m_message, 1);
    status->addWidget(m_progress);
    status->addWidget(m_cancel);
    m_progress->hide();
    m_cancel->hide();

    m_model = new LibraryModel;
    m_model->setParent(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(LibraryModel::SortRole);
    m_table = new QTableView;
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(LibraryModel::Date, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Columns sized on the first rows: measuring all of a hundred thousand would hold up the window.
    m_table->horizontalHeader()->setResizeContentsPrecision(200);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &frmLibrary::RowMenu);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmLibrary::SelectionChanged);
    connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        emit OpenRequested(m_model->RunAt(m_sorted->mapToSource(index).row()).path);
    });

    m_metric = new QComboBox;
    m_metric->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_metric, &QComboBox::currentIndexChanged, this, &frmLibrary::ShowTrend);
    m_chart = new QChartView(new QChart);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->chart()->legend()->setAlignment(Qt::AlignTop);
    m_chart->chart()->setBackgroundRoundness(0);
    m_chart->setMinimumHeight(180);
    auto* trend = new QWidget;
    auto* trendLayout = new QVBoxLayout(trend);
    trendLayout->setContentsMargins(0, 0, 0, 0);
    auto* metricRow = new QHBoxLayout;
    metricRow->addWidget(new QLabel(QStringLiteral("Trend of")));
    metricRow->addWidget(m_metric);
    metricRow->addStretch();
    trendLayout->addLayout(metricRow);
    trendLayout->addWidget(m_chart);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_table);
    split->addWidget(trend);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(status);
    layout->addWidget(split, 1);

    // A run copied into a folder shows on its own, a moment after.
    m_rescanSoon.setSingleShot(true);
    m_rescanSoon.setInterval(1500);
    connect(&m_rescanSoon, &QTimer::timeout, this, &frmLibrary::Rescan);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_rescanSoon.start(); });

    QString notice, error;
    m_store = LibraryStore::Open(m_databasePath, &notice, &error);
    m_message->setText(!error.isEmpty() ? error : notice);
    m_message->setVisible(!m_message->text().isEmpty());
    if (m_store)
        for (const QString& folder : m_store->Folders()) m_watcher.addPath(folder);
    Reload();
    m_search->setFocus();
    KeptSize::Restore(*this, QStringLiteral("library/size"), QSize(1100, 760));
    FormParts::CloseOnEscapeAndCtrlW(*this);
}

frmLibrary::~frmLibrary() {
    CancelIndexing();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void frmLibrary::closeEvent(QCloseEvent* event) {
    KeptSize::Keep(*this, QStringLiteral("library/size"));
    QWidget::closeEvent(event);
}

// Back to the window: what changed meanwhile is read.
void frmLibrary::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_store && !m_store->Folders().isEmpty())
        m_rescanSoon.start();
}

void frmLibrary::Reload() {
    if (!m_store) return;
    QString error;
    std::vector<Library::Run> runs = m_store->Find(m_search->text(), &error);
    if (!error.isEmpty()) {
        m_message->setText(error);
        m_message->show();
        return;
    }
    // Fallen behind against the whole history, whatever the search shows (read again only when
    // the search left runs out).
    QHash<qint64, Regressions::Verdict> verdicts =
        Regressions::JudgeRuns(m_search->text().trimmed().isEmpty() ? runs : m_store->Find(QString()));
    const std::set<qint64> selected = [this] {
        std::set<qint64> ids;
        for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
            ids.insert(m_model->RunAt(m_sorted->mapToSource(row).row()).id);
        return ids;
    }();
    const int count = int(runs.size());
    m_model->SetRuns(std::move(runs), std::move(verdicts));
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        if (selected.count(m_model->RunAt(m_sorted->mapToSource(m_sorted->index(row, 0)).row()).id))
            m_table->selectionModel()->select(m_sorted->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    setWindowTitle(QStringLiteral("Library (%1 runs) - %2").arg(count).arg(AppInfo::Title()));
    if (!m_thread && m_message->text() == QLatin1String("No runs yet: Add Folder\u2026 to begin.")) m_message->clear();
    if (count == 0 && m_search->text().isEmpty() && m_store->Folders().isEmpty()) {
        m_message->setText(QStringLiteral("No runs yet: Add Folder\u2026 to begin."));
        m_message->show();
    }
    m_table->resizeColumnsToContents();
    for (int c = 0; c < LibraryModel::ColumnCount; ++c)
        m_table->setColumnWidth(c, std::min(m_table->columnWidth(c), 280));
    ShowTrend();
}

void frmLibrary::SelectionChanged() {
    // The trend follows the benchmark of the row chosen.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    const Library::Run& run = m_model->RunAt(m_sorted->mapToSource(rows.front()).row());
    if (!run.benchmark.isEmpty() && run.benchmark != m_trendBenchmark) ShowTrend();
}

int frmLibrary::TrendPointCount() const { return int(m_trendIds.size()); }

void frmLibrary::ShowTrend() {
    QChart* chart = m_chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    m_trendIds.clear();
    if (!m_store) return;
    // The benchmark of the first selected row, else of the first row shown.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    const Library::Run* chosen = nullptr;
    for (int row = 0; row < m_sorted->rowCount() && !chosen; ++row) {
        const Library::Run& run =
            m_model->RunAt(m_sorted->mapToSource(rows.isEmpty() ? m_sorted->index(row, 0) : rows.front()).row());
        if (!run.benchmark.isEmpty()) chosen = &run;
        if (!rows.isEmpty()) break;
    }
    if (!chosen) {
        m_trendBenchmark.clear();
        chart->setTitle(QString());
        return;
    }
    // The values to choose from: the score, and every value of one run of the benchmark.
    if (chosen->benchmark != m_trendBenchmark) {
        m_trendBenchmark = chosen->benchmark;
        const QSignalBlocker quiet(m_metric);
        m_metric->clear();
        m_metric->addItem(chosen->scoreName.isEmpty() ? QStringLiteral("Score") : chosen->scoreName, QString());
        if (const std::optional<Library::Run> full = m_store->Get(chosen->id)) {
            QStringList names;
            for (const Compare::Run::Line& line : full->lines)
                if (line.kind != Compare::LineKind::Summary && !std::isnan(line.value) &&
                    line.name != chosen->scoreName && !names.contains(line.name))
                    names << line.name;
            for (const QString& name : names) m_metric->addItem(name, name);
        }
    }
    const QString metric = m_metric->currentData().toString();
    const std::vector<LibraryStore::TrendPoint> points = m_store->Trend(m_trendBenchmark, metric);
    const QHash<qint64, Regressions::Verdict>& verdicts = m_model->Verdicts();
    const QPalette palette = this->palette();
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->setTitleBrush(palette.color(QPalette::Text));
    chart->legend()->setLabelColor(palette.color(QPalette::Text));
    chart->setTitle(m_trendBenchmark + QStringLiteral(" \u2014 ") + m_metric->currentText());

    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("yyyy-MM-dd"));
    auto* y = new QValueAxis;
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{x, y}) {
        axis->setLabelsColor(palette.color(QPalette::Text));
        axis->setGridLineColor(palette.color(QPalette::Mid));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("All runs"));
    line->setPen(QPen(palette.color(QPalette::Mid), 1));
    QHash<QString, QScatterSeries*> byCard;
    auto* fell = new QScatterSeries;
    fell->setName(QStringLiteral("Fell behind"));
    fell->setMarkerSize(16);
    fell->setColor(Qt::transparent);
    fell->setBorderColor(SystemColors::Readable(QColor(0xc0, 0x1c, 0x28), palette.color(QPalette::Base)));
    double low = 0, high = 1;
    QString driver;
    std::vector<double> driverChanges;
    for (const LibraryStore::TrendPoint& p : points) {
        const QDateTime moment = Moment(p.date);
        if (!moment.isValid()) continue;  // a run without its date has no place on the time axis
        const double at = double(moment.toMSecsSinceEpoch());
        if (m_trendIds.empty()) low = high = p.value;
        low = std::min(low, p.value);
        high = std::max(high, p.value);
        line->append(at, p.value);
        QScatterSeries*& card = byCard[p.gpu];
        if (!card) {
            card = new QScatterSeries;
            card->setName(p.gpu.isEmpty() ? QStringLiteral("(no card named)") : p.gpu);
            card->setMarkerSize(9);
            card->setColor(CardColours[std::size_t(byCard.size() - 1) % std::size(CardColours)]);
            card->setBorderColor(card->color());
        }
        card->append(at, p.value);
        if (const auto v = verdicts.constFind(p.id); metric.isEmpty() && v != verdicts.constEnd() && v->flagged)
            fell->append(at, p.value);
        if (!driver.isEmpty() && p.driver != driver) driverChanges.push_back(at);
        driver = p.driver;
        m_trendIds.push_back(p.id);
    }
    const double margin = std::max((high - low) * 0.1, std::abs(high) * 0.01 + 1e-9);
    y->setRange(low - margin, high + margin);
    y->applyNiceNumbers();  // ticks on round values
    y->setLabelFormat(high - low >= 20 || std::abs(high) >= 1000 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    if (!m_trendIds.empty()) {
        const qint64 first = qint64(line->at(0).x()), last = qint64(line->at(line->count() - 1).x());
        const qint64 pad = std::max<qint64>((last - first) / 20, 12 * 3600 * 1000);
        x->setRange(QDateTime::fromMSecsSinceEpoch(first - pad), QDateTime::fromMSecsSinceEpoch(last + pad));
    }
    const auto attach = [&](QXYSeries* series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    attach(line);
    // Where the driver changed: a dashed line from bottom to top.
    for (const double at : driverChanges) {
        auto* mark = new QLineSeries;
        mark->append(at, y->min());
        mark->append(at, y->max());
        mark->setPen(QPen(palette.color(QPalette::Text), 1, Qt::DashLine));
        attach(mark);
        for (QLegendMarker* marker : chart->legend()->markers(mark)) marker->setVisible(false);
    }
    for (QScatterSeries* card : byCard) {
        attach(card);
        // The run a point is, told on the pointer; a click selects its row.
        connect(card, &QScatterSeries::hovered, this, [this, points](const QPointF& point, bool state) {
            const LibraryStore::TrendPoint* p = state ? PointAt(points, point) : nullptr;
            if (!p) return QToolTip::hideText();
            QString tip = QStringLiteral("%1\n%2: %3\n%4, %5\n%6")
                              .arg(p->dateShown, m_metric->currentText(),
                                   mNumberFormat::FormatNumber(p->value, std::abs(p->value) < 1000 ? 2 : 0), p->gpu,
                                   p->driver, QFileInfo(p->path).fileName());
            const auto v = m_model->Verdicts().constFind(p->id);
            if (v != m_model->Verdicts().constEnd() && v->flagged) tip += u'\n' + v->reason;
            QToolTip::showText(QCursor::pos(), tip, m_chart);
        });
        connect(card, &QScatterSeries::clicked, this, [this, points](const QPointF& point) {
            if (const LibraryStore::TrendPoint* p = PointAt(points, point)) SelectRun(p->id);
        });
    }
    if (fell->count() > 0)
        attach(fell);
    else
        delete fell;
}

void frmLibrary::SelectRun(qint64 id) {
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        const QModelIndex index = m_sorted->index(row, 0);
        if (m_model->RunAt(m_sorted->mapToSource(index).row()).id != id) continue;
        m_table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_table->scrollTo(index);
        return;
    }
}

QStringList frmLibrary::SelectedFiles() const {
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList files;
    for (const QModelIndex& row : rows) files << m_model->RunAt(m_sorted->mapToSource(row).row()).path;
    return files;
}

void frmLibrary::RowMenu(const QPoint& at) {
    const QStringList files = SelectedFiles();
    if (files.isEmpty()) return;
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Compare"), this, [this, files] { emit CompareRequested(files); })
        ->setEnabled(files.size() >= 2);
    menu.addAction(QStringLiteral("&Open"), this, [this, files] { emit OpenRequested(files.front()); });
    menu.addAction(QStringLiteral("Show &Monitoring"), this,
                   [this, files] { emit MonitoringRequested(files.front()); });
    menu.addAction(QStringLiteral("Open Containing &Folder"), this, [files] {
        mShellObj::ShellOpen(QFileInfo(files.front()).absolutePath(), QString(), QString(), mShellObj::SW_SHOWNORMAL);
    });
    menu.addSeparator();
    menu.addAction(QStringLiteral("&Remove from Library"), this, &frmLibrary::RemoveSelected);
    menu.exec(m_table->viewport()->mapToGlobal(at));
}

void frmLibrary::RemoveSelected() {
    if (!m_store) return;
    QString error;
    if (m_store->Forget(SelectedFiles(), &error) < 0)
        Prompts::ShowWarning(QStringLiteral("The runs could not be taken out of the library: %1").arg(error));
    Reload();
}

QString frmLibrary::ExportRows(const QString& path) const {
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::vector<Library::Run> runs;
    if (rows.isEmpty()) {
        for (int row = 0; row < m_sorted->rowCount(); ++row) rows << m_sorted->index(row, 0);
    }
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& row : rows) runs.push_back(m_model->RunAt(m_sorted->mapToSource(row).row()));
    const QByteArray bytes = path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)
                                 ? LibraryOutput::Json(runs, m_model->Verdicts())
                                 : LibraryOutput::Csv(runs, m_model->Verdicts());
    AtomicFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) return {};
    return file.errorString();
}

void frmLibrary::AddFolder(const QString& folder) {
    if (!m_store) return;
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString error;
    if (!m_store->AddFolder(absolute, &error)) {
        Prompts::ShowWarning(QStringLiteral("The folder could not be added to the library: %1").arg(error));
        return;
    }
    m_watcher.addPath(absolute);
    StartIndexing({absolute});
}

void frmLibrary::Rescan() {
    if (!m_store || m_thread) return;
    StartIndexing(m_store->Folders());
}

void frmLibrary::AddFile(const QString& path) {
    if (!m_store) return;
    const LibraryIndexer::Outcome outcome = LibraryIndexer::IndexFiles(*m_store, {path}, {});
    if (!outcome.error.isEmpty()) m_message->setText(outcome.error);
    Reload();
}

void frmLibrary::AddFileLater(const QString& path, const QString& databasePath) {
    const QString database = databasePath.isEmpty() ? LibraryStore::DefaultPath() : databasePath;
    QThreadPool::globalInstance()->start([path, database] {
        if (std::unique_ptr<LibraryStore> store = LibraryStore::Open(database, nullptr, nullptr))
            LibraryIndexer::IndexFiles(*store, {path}, {});
    });
}

void frmLibrary::CancelIndexing() { m_cancelFlag = true; }

void frmLibrary::StartIndexing(const QStringList& folders) {
    if (m_thread || folders.isEmpty()) return;
    m_cancelFlag = false;
    m_progress->setRange(0, 0);
    m_progress->show();
    m_cancel->show();
    m_message->setText(QStringLiteral("Reading the folders\u2026"));
    m_message->show();
    const QString databasePath = m_databasePath;
    QPointer<frmLibrary> window(this);
    // Its own connection on its own thread: the window goes on while files are read.
    m_thread = QThread::create([this, window, folders, databasePath] {
        QString error, summary;
        QStringList problems;
        std::unique_ptr<LibraryStore> store = LibraryStore::Open(databasePath, nullptr, &error);
        if (store) {
            LibraryIndexer::Options options;
            options.cancel = &m_cancelFlag;
            options.progress = [window](int done, int total) {
                QMetaObject::invokeMethod(
                    window,
                    [window, done, total] {
                        if (!window) return;
                        window->m_progress->setRange(0, total);
                        window->m_progress->setValue(done);
                    },
                    Qt::QueuedConnection);
            };
            const LibraryIndexer::Outcome outcome = LibraryIndexer::Index(*store, folders, options);
            summary = LibraryIndexer::Summary(outcome) + u'.';
            problems = outcome.failures;
            for (const QString& folder : outcome.unreadableFolders)
                problems << QStringLiteral("%1: the folder cannot be read.").arg(folder);
            error = outcome.error;
        }
        QMetaObject::invokeMethod(
            window,
            [window, summary, problems, error] {
                if (window) window->IndexingDone(summary, problems, error);
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
}

void frmLibrary::IndexingDone(const QString& summary, const QStringList& problems, const QString& error) {
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_progress->hide();
    m_cancel->hide();
    QString text = error.isEmpty() ? summary : QStringLiteral("The library could not be written: %1").arg(error);
    if (!problems.isEmpty())
        text += u'\n' + problems.mid(0, 5).join(u'\n') + (problems.size() > 5 ? QStringLiteral("\n\u2026") : QString());
    m_message->setText(text);
    m_message->setToolTip(problems.join(u'\n'));
    m_message->show();
    Reload();
    emit IndexingFinished();
}
