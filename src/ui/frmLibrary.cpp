// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmLibrary.h"

#include "charts/MonitoringCharts.h"
#include "controls/SystemColors.h"
#include "library/LibraryIndexer.h"
#include "output/LibraryOutput.h"
#include "reading/ShownNames.h"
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
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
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
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>
#include <memory>
#include <set>
#include <tuple>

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

LibraryModel::Contents LibraryModel::Read(const LibraryStore& store, int limit) {
    Contents contents;
    contents.runs = store.Find(LibraryQuery::Where{}, nullptr, limit);
    // Fallen behind against the whole history, whatever the search shows: first rows alone are
    // not judged.
    if (limit < 0) contents.verdicts = Regressions::JudgeRuns(contents.runs);
    contents.searchTexts.reserve(contents.runs.size());
    for (const Library::Run& run : contents.runs) contents.searchTexts.push_back(LibraryQuery::SearchText(run));
    // Every column's order made here, off the window's thread: a click on a header only sorts numbers.
    for (int column = 0; column < ColumnCount; ++column) contents.ranks.push_back(Ranks(contents.runs, column));
    return contents;
}

void LibraryModel::SetContents(Contents contents) {
    beginResetModel();
    m_contents = std::move(contents);
    m_order.clear();  // the runs are others: the order is made again from the start
    Order();
    m_rows = MakeRows();
    endResetModel();
}

void LibraryModel::SetFilter(const LibraryQuery::Where& where) {
    m_where = where;
    Arrange();
}

void LibraryModel::SetGrouped(bool grouped) {
    if (grouped == m_grouped) return;
    m_grouped = grouped;
    Arrange();
}

void LibraryModel::ToggleGroup(int row) {
    if (!IsGroup(row)) return;
    const QString& name = m_groups[std::size_t(m_rows[std::size_t(row)].group)].name;
    if (!m_folded.remove(name)) m_folded.insert(name);
    Arrange();
}

void LibraryModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) return;
    m_sortColumn = column;
    m_sortOrder = order;
    Arrange(true);
}

void LibraryModel::Arrange(bool reorder) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    struct Kept {
        int run;        // -1 for a group's row
        QString group;  // its benchmark
        int column;
    };
    std::vector<Kept> kept;  // what each persistent index stands for
    kept.reserve(std::size_t(before.size()));
    for (const QModelIndex& index : before) {
        const Row& row = m_rows[std::size_t(index.row())];
        kept.push_back({row.run, row.run < 0 ? m_groups[std::size_t(row.group)].name : QString(), index.column()});
    }
    if (reorder) Order();
    m_rows = MakeRows();
    // Where each kept row went: a run by its index, a group's row by its group's name.
    std::vector<int> rowOfRun(m_contents.runs.size(), -1);
    QHash<QString, int> rowOfGroup;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r].run >= 0)
            rowOfRun[std::size_t(m_rows[r].run)] = int(r);
        else
            rowOfGroup.insert(m_groups[std::size_t(m_rows[r].group)].name, int(r));
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const Kept& k : kept) {
        const int row = k.run >= 0 ? rowOfRun[std::size_t(k.run)] : rowOfGroup.value(k.group, -1);
        after << (row >= 0 ? index(row, k.column) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<int> LibraryModel::Ranks(const std::vector<Library::Run>& runs, int column) {
    std::vector<int> ranks(runs.size());
    if (column == Date || column == Score) {
        std::vector<int> order(runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) order[i] = int(i);
        std::sort(order.begin(), order.end(), [&](int ia, int ib) {
            const Library::Run& a = runs[std::size_t(ia)];
            const Library::Run& b = runs[std::size_t(ib)];
            if (column == Score) return (std::isnan(a.score) ? -1.0 : a.score) < (std::isnan(b.score) ? -1.0 : b.score);
            // Undated runs after the dated ones, by path; ISO dates in UTC sort as the moments do.
            if (a.date.isEmpty() != b.date.isEmpty()) return b.date.isEmpty();
            return a.date != b.date ? a.date < b.date : a.path < b.path;
        });
        for (std::size_t place = 0; place < order.size(); ++place) ranks[std::size_t(order[place])] = int(place);
        return ranks;
    }
    // Texts in lower case; many runs share theirs (the same card, the same processor), so each
    // text is placed among the others once.
    QHash<QString, int> place;
    std::vector<QString> texts(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        texts[i] = SortText(runs[i], column);
        place.insert(texts[i], 0);
    }
    std::vector<std::pair<QString, QString>> distinct;
    distinct.reserve(std::size_t(place.size()));
    for (auto p = place.cbegin(); p != place.cend(); ++p) distinct.emplace_back(p.key().toLower(), p.key());
    std::sort(distinct.begin(), distinct.end());
    for (std::size_t d = 0; d < distinct.size(); ++d) place[distinct[d].second] = int(d);
    for (std::size_t i = 0; i < runs.size(); ++i) ranks[i] = place.value(texts[i]);
    return ranks;
}

void LibraryModel::Order() {
    const std::size_t count = m_contents.runs.size();
    if (m_order.size() != count) {
        m_order.resize(count);
        for (std::size_t i = 0; i < count; ++i) m_order[i] = int(i);
    }
    if (std::size_t(m_sortColumn) >= m_contents.ranks.size()) return;
    const std::vector<int>& ranks = m_contents.ranks[std::size_t(m_sortColumn)];
    const bool down = m_sortOrder == Qt::DescendingOrder;
    // Stable: runs equal in this column keep the order of the sort before.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        return down ? ranks[std::size_t(b)] < ranks[std::size_t(a)] : ranks[std::size_t(a)] < ranks[std::size_t(b)];
    });
}

std::vector<LibraryModel::Row> LibraryModel::MakeRows() {
    const std::vector<Library::Run>& runs = m_contents.runs;
    const LibraryQuery::Matcher matcher(m_where);
    std::vector<int>& shown = m_shownRuns;
    shown.clear();
    shown.reserve(m_order.size());
    for (const int i : m_order)
        if (matcher.MatchesAll() || matcher.Matches(runs[std::size_t(i)], m_contents.searchTexts[std::size_t(i)]))
            shown.push_back(i);
    m_groups.clear();
    std::vector<Row> rows;
    if (!m_grouped) {
        rows.reserve(shown.size());
        for (const int i : shown) rows.push_back({i, -1});
        return rows;
    }
    // A group a benchmark, by name; runs that name none last.
    QMap<QString, std::vector<int>> byName;
    std::vector<int> unnamed;
    for (const int i : shown) {
        const QString& benchmark = runs[std::size_t(i)].benchmark;
        (benchmark.isEmpty() ? unnamed : byName[benchmark.toLower()]).push_back(i);
    }
    const auto add = [&](const QString& name, const std::vector<int>& members) {
        const int group = int(m_groups.size());
        m_groups.push_back({name, int(members.size())});
        rows.push_back({-1, group});
        if (m_folded.contains(name)) return;
        for (const int i : members) rows.push_back({i, group});
    };
    for (auto g = byName.cbegin(); g != byName.cend(); ++g) add(runs[std::size_t(g->front())].benchmark, *g);
    if (!unnamed.empty()) add(QString(), unnamed);
    return rows;
}

std::vector<const Library::Run*> LibraryModel::ShownRunList() const {
    std::vector<const Library::Run*> runs;
    runs.reserve(m_shownRuns.size());
    for (const int i : m_shownRuns) runs.push_back(&m_contents.runs[std::size_t(i)]);
    return runs;
}

const Library::Run* LibraryModel::RunAt(int row) const {
    if (row < 0 || row >= int(m_rows.size()) || m_rows[std::size_t(row)].run < 0) return nullptr;
    return &m_contents.runs[std::size_t(m_rows[std::size_t(row)].run)];
}

bool LibraryModel::IsGroup(int row) const {
    return row >= 0 && row < int(m_rows.size()) && m_rows[std::size_t(row)].run < 0;
}

int LibraryModel::RowOf(qint64 id) const {
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].run >= 0 && m_contents.runs[std::size_t(m_rows[r].run)].id == id) return int(r);
    return -1;
}

int LibraryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }
int LibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const names[] = {//: a column of the runs table: when the run was made
                                        QT_TRANSLATE_NOOP("LibraryModel", "Date"),
                                        //: a column of the runs table: the benchmark that was run
                                        QT_TRANSLATE_NOOP("LibraryModel", "Benchmark"),
                                        //: a column of the runs table: the benchmark's settings (Performance, Extreme)
                                        QT_TRANSLATE_NOOP("LibraryModel", "Preset"),
                                        //: a column of the runs table: the run's score
                                        QT_TRANSLATE_NOOP("LibraryModel", "Score"),
                                        //: a column of the runs table: the graphics card
                                        QT_TRANSLATE_NOOP("LibraryModel", "Graphics card"),
                                        //: a column of the runs table: the graphics driver's version
                                        QT_TRANSLATE_NOOP("LibraryModel", "Driver"),
                                        //: a column of the runs table: the processor
                                        QT_TRANSLATE_NOOP("LibraryModel", "Processor"),
                                        //: a column of the runs table: the computer's memory
                                        QT_TRANSLATE_NOOP("LibraryModel", "Memory"),
                                        //: a column of the runs table: the operating system
                                        QT_TRANSLATE_NOOP("LibraryModel", "Operating system"),
                                        //: a column of the runs table: the result file's name
                                        QT_TRANSLATE_NOOP("LibraryModel", "File"),
                                        //: a column of the runs table: the folder the result file is in
                                        QT_TRANSLATE_NOOP("LibraryModel", "Folder")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QCoreApplication::translate("LibraryModel", names[section]);
    return {};
}

QString LibraryModel::Text(const Library::Run& run, int column) const {
    if (column == Score && run.state != Library::State::Broken && !std::isnan(run.score)) {
        const auto verdict = m_contents.verdicts.constFind(run.id);
        const bool flagged = verdict != m_contents.verdicts.constEnd() && verdict->flagged;
        return (flagged ? QStringLiteral("\u25BC ") : QString()) + mNumberFormat::FormatNumber(run.score, 0);
    }
    return SortText(run, column);
}

QString LibraryModel::SortText(const Library::Run& run, int column) {
    switch (column) {
        case Date: return run.dateShown;
        case Benchmark: return run.benchmark;
        case Preset: return run.preset;
        case Score:
            // A file that could not be read shows why instead.
            return run.state == Library::State::Broken ? ShownNames::Message(run.reason) : QString();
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

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    if (row.run < 0) {
        // A group's row: its benchmark and how many runs it holds, over every column.
        const Group& group = m_groups[std::size_t(row.group)];
        if (role == Qt::DisplayRole && index.column() == 0) {
            const QString name = group.name.isEmpty()
                                     //: the group of the runs whose file names no benchmark
                                     ? QCoreApplication::translate("LibraryModel", "(no benchmark)")
                                     : group.name;
            // %Ln: the count grouped as the locale groups digits, as the rest of the window has it.
            //: a group's row: the benchmark, then how many runs it holds
            return (m_folded.contains(group.name) ? QStringLiteral("\u25B8 ") : QStringLiteral("\u25BE ")) +
                   QCoreApplication::translate("LibraryModel", "%1 \u2014 %Ln runs", nullptr, group.count).arg(name);
        }
        if (role == Qt::FontRole) {
            QFont font = QApplication::font();
            font.setBold(true);
            return font;
        }
        if (role == Qt::BackgroundRole) return QApplication::palette().brush(QPalette::AlternateBase);
        return {};
    }
    const Library::Run& run = m_contents.runs[std::size_t(row.run)];
    const int column = index.column();
    if (role == Qt::DisplayRole) return Text(run, column);
    const auto verdict = m_contents.verdicts.constFind(run.id);
    const bool flagged = verdict != m_contents.verdicts.constEnd() && verdict->flagged;
    if (role == Qt::ToolTipRole) {
        if (run.state != Library::State::Read) return ShownNames::Message(run.reason);
        if (column == Score && flagged) return Regressions::Reason(*verdict, true);
        if (column == File || column == Folder) return run.path;
        return Text(run, column);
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
    setWindowTitle(tr("Library - %1").arg(AppInfo::Title()));
    setMinimumSize(640, 420);

    auto* addFolder = new QPushButton(tr("&Add Folder\u2026"));
    addFolder->setToolTip(tr("Every result file under a folder joins the library, and new ones as they come"));
    connect(addFolder, &QPushButton::clicked, this, [this] {
        const QString folder = mFileDialog::ShowFolderDialog(tr("Add Folder"));
        if (!folder.isEmpty()) AddFolder(folder);
    });
    auto* rescan = new QPushButton(tr("&Rescan"));
    rescan->setToolTip(tr("Read what is new or changed in the library's folders"));
    connect(rescan, &QPushButton::clicked, this, &frmLibrary::Rescan);
    m_search = new QLineEdit;
    m_search->setClearButtonEnabled(true);
    //: keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names
    m_search->setPlaceholderText(tr("Search: words, gpu:4070, driver:561, score:>12000, after:2025-01-01"));
    m_searchSoon.setSingleShot(true);
    m_searchSoon.setInterval(120);
    connect(&m_searchSoon, &QTimer::timeout, this, &frmLibrary::ApplySearch);
    connect(m_search, &QLineEdit::textChanged, this, [this] { m_searchSoon.start(); });
    auto* exportRows = new QPushButton(tr("E&xport\u2026"));
    connect(exportRows, &QPushButton::clicked, this, [this] {
        const QString path = mFileDialog::ShowSaveDialog(QStringLiteral("CSV (*.csv)|*.csv|JSON (*.json)|*.json"),
                                                         QStringLiteral("library.csv"), tr("Export"));
        if (path.isEmpty()) return;
        if (const QString problem = ExportRows(path); !problem.isEmpty())
            Prompts::ShowWarning(tr("The runs could not be written to %1: %2").arg(path, problem));
    });
    m_group = new QCheckBox(tr("&Group by benchmark"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(addFolder);
    bar->addWidget(rescan);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_group);
    bar->addWidget(exportRows);

    m_message = new QLabel;
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = new QProgressBar;
    m_progress->setTextVisible(true);
    m_cancel = new QPushButton(tr("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &frmLibrary::CancelIndexing);
    auto* status = new QHBoxLayout;
    status->addWidget(m_message, 1);
    status->addWidget(m_progress);
    status->addWidget(m_cancel);
    m_progress->hide();
    m_cancel->hide();

    m_model = new LibraryModel;
    m_model->setParent(this);
    m_table = new QTableView;
    m_table->setModel(m_model);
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
        if (const Library::Run* run = m_model->RunAt(index.row())) {
            emit OpenRequested(run->path);
        } else if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            m_model->ToggleGroup(index.row());  // Enter on a group's row; a click folds it already
        }
    });
    connect(m_table, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_model->IsGroup(index.row())) m_model->ToggleGroup(index.row());
    });
    connect(m_group, &QCheckBox::toggled, this, [this](bool on) {
        m_model->SetGrouped(on);
        QSettings().setValue(QStringLiteral("library/groupByBenchmark"), on);
    });
    // A group's row is one cell over the whole width; the trend follows the first row when none is chosen.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &frmLibrary::LayOutGroups);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { ShowTrend(false); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &frmLibrary::LayOutGroups);

    m_metric = new QComboBox;
    m_metric->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_metric, &QComboBox::currentIndexChanged, this, [this] { ShowTrend(); });
    m_chart = new QChartView(new QChart);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->chart()->legend()->setAlignment(Qt::AlignTop);
    m_chart->chart()->setBackgroundRoundness(0);
    m_chart->setMinimumHeight(180);
    auto* trend = new QWidget;
    auto* trendLayout = new QVBoxLayout(trend);
    trendLayout->setContentsMargins(0, 0, 0, 0);
    auto* metricRow = new QHBoxLayout;
    //: before the list of values to chart: the score, or any value of the benchmark's runs
    metricRow->addWidget(new QLabel(tr("Trend of")));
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
    // Checked whole on the reading thread (Reload): a large library opens without waiting for it.
    m_store = LibraryStore::Open(m_databasePath, &notice, &error, LibraryStore::Check::Quick);
    m_message->setText(!error.isEmpty() ? error : notice);
    m_message->setVisible(!m_message->text().isEmpty());
    if (m_store)
        for (const QString& folder : m_store->Folders()) m_watcher.addPath(folder);
    m_group->setChecked(QSettings().value(QStringLiteral("library/groupByBenchmark"), false).toBool());
    if (m_store) {
        // The first rows at once, every run a moment later: a large library shows without waiting.
        m_model->SetContents(LibraryModel::Read(*m_store, FirstRows));
        ShowRows(false);
    }
    Reload();
    m_search->setFocus();
    KeptSize::Restore(*this, QStringLiteral("library/size"), QSize(1100, 760));
    FormParts::CloseOnEscapeAndCtrlW(*this);
}

frmLibrary::~frmLibrary() {
    CancelIndexing();
    for (QThread* thread : {m_thread, m_loader})
        if (thread) {
            thread->wait();
            delete thread;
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
    if (m_loader) {
        m_loadAgain = true;  // read again when this reading ends: something changed meanwhile
        return;
    }
    m_loadAgain = false;
    const QString databasePath = m_databasePath;
    const LibraryStore::Check check = m_checked ? LibraryStore::Check::Quick : LibraryStore::Check::Whole;
    m_checked = true;
    QPointer<frmLibrary> window(this);
    m_loader = QThread::create([window, databasePath, check] {
        QString error, notice;
        auto contents = std::make_shared<LibraryModel::Contents>();
        if (std::unique_ptr<LibraryStore> store = LibraryStore::Open(databasePath, &notice, &error, check))
            *contents = LibraryModel::Read(*store);
        QMetaObject::invokeMethod(
            window,
            [window, contents, error, notice] {
                if (window) window->Loaded(std::move(*contents), error, notice);
            },
            Qt::QueuedConnection);
    });
    m_loader->start();
}

void frmLibrary::Loaded(LibraryModel::Contents contents, const QString& problem, const QString& notice) {
    if (m_loader) {
        m_loader->wait();
        delete m_loader;
        m_loader = nullptr;
    }
    if (!problem.isEmpty()) {
        m_message->setText(problem);
        m_message->show();
        return;
    }
    if (!notice.isEmpty()) {
        // Found damaged and moved aside: this window's connection is to the old file still.
        m_store = LibraryStore::Open(m_databasePath, nullptr, nullptr, LibraryStore::Check::Quick);
        m_message->setText(notice);
        m_message->show();
    }
    std::set<qint64> selected;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        if (const Library::Run* run = m_model->RunAt(row.row())) selected.insert(run->id);
    const int scrolledTo = m_table->rowAt(0);
    const Library::Run* top = m_model->RunAt(scrolledTo);
    const qint64 topId = top ? top->id : 0;
    m_model->SetContents(std::move(contents));
    QItemSelection selection;
    for (int row = 0; row < m_model->rowCount() && !selected.empty(); ++row)
        if (const Library::Run* run = m_model->RunAt(row); run && selected.count(run->id))
            selection.select(m_model->index(row, 0), m_model->index(row, LibraryModel::ColumnCount - 1));
    m_table->selectionModel()->select(selection, QItemSelectionModel::Select);
    if (const int row = topId ? m_model->RowOf(topId) : -1; row >= 0)
        m_table->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
    ShowRows(true);
    if (m_loadAgain) Reload();
}

void frmLibrary::ShowCount() {
    setWindowTitle(tr("Library (%n runs) - %1", nullptr, m_model->ShownRuns()).arg(AppInfo::Title()));
}

void frmLibrary::ShowRows(bool whole) {
    const bool none = m_model->Runs().empty();
    ShowCount();
    //: "Add Folder…" is the button of that name
    const QString empty = tr("No runs yet: Add Folder\u2026 to begin.");
    if (!m_thread && m_message->text() == empty) m_message->clear();
    if (none && m_search->text().isEmpty() && (!m_store || m_store->Folders().isEmpty())) {
        m_message->setText(empty);
        m_message->show();
    }
    if (!m_columnsSized && !none) {
        // Sized once on the first rows: measuring all of a hundred thousand would hold up the window.
        m_columnsSized = true;
        m_table->resizeColumnsToContents();
        for (int c = 0; c < LibraryModel::ColumnCount; ++c)
            m_table->setColumnWidth(c, std::min(m_table->columnWidth(c), 280));
    }
    if (whole && !none) {
        // The Score column holds the highest score with the mark of a run that fell behind, which
        // the first rows may not have had.
        double highest = 0;
        for (const Library::Run& run : m_model->Runs())
            if (!std::isnan(run.score)) highest = std::max(highest, std::abs(run.score));
        const int wide = m_table->fontMetrics().horizontalAdvance(QStringLiteral("\u25BC ") +
                                                                  mNumberFormat::FormatNumber(highest, 0)) +
                         2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 8;
        if (m_table->columnWidth(LibraryModel::Score) < wide) m_table->setColumnWidth(LibraryModel::Score, wide);
    }
    // The trend when every run is read: its marks need the verdicts of all.
    if (whole) ShowTrend();
}

void frmLibrary::ApplySearch() {
    const LibraryQuery::Where where = LibraryQuery::Parse(m_search->text());
    if (!where.error.isEmpty()) {
        m_searchError = where.error;
        m_message->setText(where.error);
        m_message->show();
        return;
    }
    // The search's own complaint goes with it; a message of something else stays.
    if (!m_searchError.isEmpty() && m_message->text() == m_searchError) m_message->clear();
    m_searchError.clear();
    m_model->SetFilter(where);  // the trend follows through the rows' change
    ShowCount();
}

void frmLibrary::LayOutGroups() {
    m_table->clearSpans();
    if (!m_model->Grouped()) return;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->IsGroup(row)) m_table->setSpan(row, 0, 1, LibraryModel::ColumnCount);
}

void frmLibrary::SelectionChanged() {
    // The trend follows the benchmark of the row chosen.
    ShowTrend(false);
}

int frmLibrary::TrendPointCount() const { return int(m_trendIds.size()); }

void frmLibrary::ShowTrend(bool always) {
    QChart* chart = m_chart->chart();
    // The benchmark of the first selected row; else the one charted while a row shown has it (a
    // sort or a search leaves the chart as it is); else the benchmark of the first row shown.
    const auto firstShown = [this](const auto& wanted) -> const Library::Run* {
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (const Library::Run* run = m_model->RunAt(row); run && wanted(*run)) return run;
        return nullptr;
    };
    const Library::Run* chosen = nullptr;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    for (const QModelIndex& row : rows)
        if (const Library::Run* run = m_model->RunAt(row.row()); run && !run->benchmark.isEmpty()) {
            chosen = run;
            break;
        }
    if (!chosen && !m_trendBenchmark.isEmpty())
        chosen = firstShown([this](const Library::Run& run) { return run.benchmark == m_trendBenchmark; });
    if (!chosen) chosen = firstShown([](const Library::Run& run) { return !run.benchmark.isEmpty(); });
    if (!always && (chosen ? chosen->benchmark : QString()) == m_trendBenchmark) return;
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    m_trendIds.clear();
    if (!m_store) return;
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
        //: the value charted when the benchmark names its score none
        m_metric->addItem(chosen->scoreName.isEmpty() ? tr("Score") : ShownNames::Name(chosen->scoreName), QString());
        if (const std::optional<Library::Run> full = m_store->Get(chosen->id)) {
            QStringList names;
            for (const Compare::Run::Line& line : full->lines)
                if (line.kind != Compare::LineKind::Summary && !std::isnan(line.value) &&
                    line.name != chosen->scoreName && !names.contains(line.name))
                    names << line.name;
            // Shown in the window's language, looked up by the English the library keeps.
            for (const QString& name : names) m_metric->addItem(ShownNames::Name(name), name);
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
        axis->setGridLineColor(ChartGridColour(palette));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* line = new QLineSeries;
    //: the line through every run of the chart
    line->setName(tr("All runs"));
    line->setPen(QPen(ChartGridColour(palette), 1));
    QHash<QString, QScatterSeries*> byCard;
    std::vector<QScatterSeries*> cards;  // in the order they first ran: the legend's and the colours'
    auto* fell = new QScatterSeries;
    //: the rings around the runs that scored well below the ones before
    fell->setName(tr("Fell behind"));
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
            card->setName(p.gpu.isEmpty() ? tr("(no card named)") : p.gpu);
            card->setMarkerSize(9);
            card->setColor(CardColours[cards.size() % std::size(CardColours)]);
            card->setBorderColor(card->color());
            cards.push_back(card);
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
        // Runs of a few days apart by the hour: five labels of the same day would tell nothing.
        if (last + pad - (first - pad) < qint64(4) * 24 * 3600 * 1000) x->setFormat(QStringLiteral("MM-dd HH:mm"));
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
    // The run a point is, told on the pointer; a click selects its row. The ring of a run that
    // fell behind lies over its point, and answers the same.
    const auto tellAndSelect = [this, points](QScatterSeries* series) {
        connect(series, &QScatterSeries::hovered, this, [this, points](const QPointF& point, bool state) {
            const LibraryStore::TrendPoint* p = state ? PointAt(points, point) : nullptr;
            if (!p) return QToolTip::hideText();
            QString tip = QStringLiteral("%1\n%2: %3\n%4, %5\n%6")
                              .arg(p->dateShown, m_metric->currentText(),
                                   mNumberFormat::FormatNumber(p->value, std::abs(p->value) < 1000 ? 2 : 0), p->gpu,
                                   p->driver, QFileInfo(p->path).fileName());
            const auto v = m_model->Verdicts().constFind(p->id);
            if (v != m_model->Verdicts().constEnd() && v->flagged) tip += u'\n' + Regressions::Reason(*v, true);
            QToolTip::showText(QCursor::pos(), tip, m_chart);
        });
        connect(series, &QScatterSeries::clicked, this, [this, points](const QPointF& point) {
            if (const LibraryStore::TrendPoint* p = PointAt(points, point)) SelectRun(p->id);
        });
    };
    for (QScatterSeries* card : cards) {
        attach(card);
        tellAndSelect(card);
    }
    if (fell->count() > 0) {
        attach(fell);
        tellAndSelect(fell);
    } else {
        delete fell;
    }
}

void frmLibrary::SelectRun(qint64 id) {
    int row = m_model->RowOf(id);
    if (row < 0) return;
    const QModelIndex index = m_model->index(row, 0);
    m_table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
}

QStringList frmLibrary::SelectedFiles() const {
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList files;
    for (const QModelIndex& row : rows)
        if (const Library::Run* run = m_model->RunAt(row.row())) files << run->path;
    return files;
}

void frmLibrary::RowMenu(const QPoint& at) {
    const QStringList files = SelectedFiles();
    if (files.isEmpty()) return;
    QMenu menu(this);
    menu.addAction(tr("&Compare"), this, [this, files] { emit CompareRequested(files); })
        ->setEnabled(files.size() >= 2);
    //: a verb: open the run's file in the main window
    menu.addAction(tr("&Open"), this, [this, files] { emit OpenRequested(files.front()); });
    menu.addAction(tr("Show &Monitoring"), this, [this, files] { emit MonitoringRequested(files.front()); });
    menu.addAction(tr("Open Containing &Folder"), this, [files] {
        mShellObj::ShellOpen(QFileInfo(files.front()).absolutePath(), QString(), QString(), mShellObj::SW_SHOWNORMAL);
    });
    menu.addSeparator();
    menu.addAction(tr("&Remove from Library"), this, &frmLibrary::RemoveSelected);
    menu.exec(m_table->viewport()->mapToGlobal(at));
}

void frmLibrary::RemoveSelected() {
    if (!m_store) return;
    QString error;
    if (m_store->Forget(SelectedFiles(), &error) < 0)
        Prompts::ShowWarning(tr("The runs could not be taken out of the library: %1").arg(error));
    Reload();
}

QString frmLibrary::ExportRows(const QString& path) const {
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    std::vector<Library::Run> runs;
    for (const QModelIndex& row : rows)
        if (const Library::Run* run = m_model->RunAt(row.row())) runs.push_back(*run);
    if (runs.empty())
        for (const Library::Run* run : m_model->ShownRunList()) runs.push_back(*run);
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
        Prompts::ShowWarning(tr("The folder could not be added to the library: %1").arg(error));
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
    // Once the window is up: loading the database driver and reading the file would compete
    // with its first paint.
    QTimer::singleShot(500, qApp, [path, database] { IndexLater(path, database); });
}

void frmLibrary::IndexLater(const QString& path, const QString& database) {
    QThreadPool::globalInstance()->start([path, database] {
        // A library that is not right is left for the window to tell of.
        if (std::unique_ptr<LibraryStore> store =
                LibraryStore::Open(database, nullptr, nullptr, LibraryStore::Check::QuickLeavingAlone))
            LibraryIndexer::IndexFiles(*store, {path}, {});
        // A library window opened meanwhile shows the run too.
        QMetaObject::invokeMethod(qApp, [database] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* library = qobject_cast<frmLibrary*>(window); library && library->m_databasePath == database)
                    library->Reload();
        });
    });
}

void frmLibrary::CancelIndexing() { m_cancelFlag = true; }

void frmLibrary::StartIndexing(const QStringList& folders) {
    if (m_thread || folders.isEmpty()) return;
    m_cancelFlag = false;
    m_progress->setRange(0, 0);
    m_progress->show();
    m_cancel->show();
    m_message->setText(tr("Reading the folders\u2026"));
    m_message->show();
    const QString databasePath = m_databasePath;
    QPointer<frmLibrary> window(this);
    // Its own connection on its own thread: the window goes on while files are read.
    m_thread = QThread::create([this, window, folders, databasePath] {
        QString error, summary;
        QStringList problems;
        std::unique_ptr<LibraryStore> store =
            LibraryStore::Open(databasePath, nullptr, &error, LibraryStore::Check::Quick);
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
                problems << tr("%1: the folder cannot be read.").arg(folder);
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
    QString text = error.isEmpty() ? summary : tr("The library could not be written: %1").arg(error);
    if (!problems.isEmpty())
        text += u'\n' + problems.mid(0, 5).join(u'\n') + (problems.size() > 5 ? QStringLiteral("\n\u2026") : QString());
    m_message->setText(text);
    m_message->setToolTip(problems.join(u'\n'));
    m_message->show();
    Reload();
    emit IndexingFinished();
}
