// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryQuery.h"
#include "library/LibraryStore.h"
#include "library/Regressions.h"

#include <QAbstractTableModel>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QCheckBox;
class QTableView;
class QThread;

// The runs of the library as table rows: every run is held, and the rows show those the search
// selects, in the order chosen, grouped by benchmark when asked (a group's row folds and unfolds
// its runs). The runs that fell behind are marked in the Score column with the reason in its tool
// tip, gone ones greyed with theirs. Searching and sorting work on the runs in memory: a
// keystroke or a click on a column's header costs milliseconds with a hundred thousand runs.
class LibraryModel final : public QAbstractTableModel {
public:
    enum Column { Date, Benchmark, Preset, Score, Gpu, Driver, Cpu, Memory, Os, File, Folder, ColumnCount };

    // Everything the rows are made of, read from the library on any thread.
    struct Contents {
        std::vector<Library::Run> runs;
        QHash<qint64, Regressions::Verdict> verdicts;
        std::vector<QByteArray> searchTexts;  // LibraryQuery::SearchText of each run
        std::vector<std::vector<int>> ranks;  // by column: each run's place in its order, equal texts alike
    };
    // Every run, or the first `limit` by date.
    static Contents Read(const LibraryStore& store, int limit = -1);

    void SetContents(Contents contents);
    // Shows the runs the query selects (every run for an empty one).
    void SetFilter(const LibraryQuery::Where& where);
    void SetGrouped(bool grouped);
    bool Grouped() const { return m_grouped; }
    // Folds or unfolds the runs of a group's row.
    void ToggleGroup(int row);
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The run a row shows; null for a group's row.
    const Library::Run* RunAt(int row) const;
    bool IsGroup(int row) const;
    // The row of a run; -1 when it is not shown.
    int RowOf(qint64 id) const;
    // How many runs the rows show (folded ones included).
    int ShownRuns() const { return int(m_shownRuns.size()); }
    // The runs the search selects, in the order shown (folded ones included).
    std::vector<const Library::Run*> ShownRunList() const;
    const std::vector<Library::Run>& Runs() const { return m_contents.runs; }
    const QHash<qint64, Regressions::Verdict>& Verdicts() const { return m_contents.verdicts; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        int run;    // index in the runs; -1 for a group's own row
        int group;  // index in m_groups, or -1 when not grouped
    };
    struct Group {
        QString name;
        int count = 0;
    };
    QString Text(const Library::Run& run, int column) const;
    // The text a column is sorted by (the score's number aside).
    static QString SortText(const Library::Run& run, int column);
    static std::vector<int> Ranks(const std::vector<Library::Run>& runs, int column);
    void Order();
    // Makes the rows again from the order (sorted again when `reorder`), the search and the
    // groups; rows selected stay selected.
    void Arrange(bool reorder = false);
    std::vector<Row> MakeRows();

    Contents m_contents;
    std::vector<int> m_order;   // every run, in the order chosen
    std::vector<char> m_shows;  // by run: the search selects it
    std::vector<Row> m_rows;
    std::vector<Group> m_groups;
    QSet<QString> m_folded;
    LibraryQuery::Where m_where;
    bool m_grouped = false;
    int m_sortColumn = Date;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<int> m_shownRuns;
};

// The library window: every run of the folders the user gave, searchable as they type, the trend
// of a benchmark's score (or any value) as a chart with the driver's changes and the runs that
// fell behind marked, and from the selected rows to Compare, Open, Show Monitoring, the folder,
// or CSV/JSON. Indexing runs on a thread of its own with a progress bar and Cancel; the folders
// are watched, and read again when the window comes back.
class frmLibrary final : public QWidget {
    Q_OBJECT

public:
    // The library at `databasePath` (the user's own by default).
    explicit frmLibrary(QWidget* parent = nullptr, const QString& databasePath = {});
    ~frmLibrary() override;

    // Adds a folder and indexes it (on a thread of its own).
    void AddFolder(const QString& folder);
    // Reads what changed in every folder (on a thread of its own).
    void Rescan();
    bool Indexing() const { return m_thread != nullptr; }
    void CancelIndexing();
    // Adds one file, opened elsewhere, to the library (read now).
    void AddFile(const QString& path);
    // The same without the window, on a thread of the program's pool and half a second later:
    // opening a file never waits for the library.
    static void AddFileLater(const QString& path, const QString& databasePath = {});
    // Forgets the selected runs.
    void RemoveSelected();
    // The selected runs' files, in the table's order.
    QStringList SelectedFiles() const;
    // Writes the selected rows (every row when none) as CSV or JSON by the name's extension;
    // answers the reason it failed.
    QString ExportRows(const QString& path) const;

    QLineEdit* Search() const { return m_search; }
    QTableView* Table() const { return m_table; }
    LibraryModel* Model() const { return m_model; }
    QCheckBox* GroupByBenchmark() const { return m_group; }
    // Every run is being read again (on a thread of its own); the rows shown stay meanwhile.
    bool Loading() const { return m_loader != nullptr; }
    QChartView* TrendChart() const { return m_chart; }
    QComboBox* Metric() const { return m_metric; }
    QLabel* Message() const { return m_message; }
    QProgressBar* Progress() const { return m_progress; }
    // The benchmark and metric of the chart, and its points (x: run number, y: value).
    QString TrendBenchmark() const { return m_trendBenchmark; }
    int TrendPointCount() const;

signals:
    void CompareRequested(const QStringList& files);
    void OpenRequested(const QString& file);
    void MonitoringRequested(const QString& file);
    void IndexingFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static void IndexLater(const QString& path, const QString& database);
    // Reads every run again on a thread of its own; the rows are replaced when they are read.
    void Reload();
    // Every run, as Reload read it (or why it could not, or where a damaged library went).
    void Loaded(LibraryModel::Contents contents, const QString& problem, const QString& notice);
    // The title, message, column widths and trend for the rows the model holds: every run when
    // `whole`, else the first ones.
    void ShowRows(bool whole);
    void ShowCount();
    void ApplySearch();
    // The trend of the benchmark of the first row chosen (else shown), made again when `always`
    // or when that benchmark is another.
    void ShowTrend(bool always = true);
    void LayOutGroups();
    void StartIndexing(const QStringList& folders);
    void IndexingDone(const QString& summary, const QStringList& problems, const QString& error);
    void SelectionChanged();
    void RowMenu(const QPoint& at);
    void SelectRun(qint64 id);

    std::unique_ptr<LibraryStore> m_store;
    QString m_databasePath;
    LibraryModel* m_model;
    QCheckBox* m_group;
    QTableView* m_table;
    QLineEdit* m_search;
    QLabel* m_message;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QComboBox* m_metric;
    QChartView* m_chart;
    QString m_trendBenchmark;
    std::vector<qint64> m_trendIds;
    QFileSystemWatcher m_watcher;
    QTimer m_rescanSoon;
    QTimer m_searchSoon;
    QString m_searchError;  // what the search box's query was told, while it shows
    QThread* m_thread = nullptr;
    QThread* m_loader = nullptr;
    bool m_loadAgain = false;
    bool m_columnsSized = false;
    bool m_checked = false;  // read whole once for damage
    static constexpr int FirstRows = 200;
    std::atomic_bool m_cancelFlag{false};
};
