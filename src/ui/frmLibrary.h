// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryStore.h"
#include "library/Regressions.h"

#include <QAbstractTableModel>
#include <QFileSystemWatcher>
#include <QPointer>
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
class QSortFilterProxyModel;
class QTableView;
class QThread;

// The runs of the library as table rows: what the search selects, the runs that fell behind
// marked in the Score column with the reason in its tool tip, gone ones greyed with theirs.
class LibraryModel final : public QAbstractTableModel {
public:
    enum Column { Date, Benchmark, Preset, Score, Gpu, Driver, Cpu, Memory, Os, File, Folder, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    void SetRuns(std::vector<Library::Run> runs, QHash<qint64, Regressions::Verdict> verdicts);
    const Library::Run& RunAt(int row) const { return m_runs[std::size_t(row)]; }
    const std::vector<Library::Run>& Runs() const { return m_runs; }
    const QHash<qint64, Regressions::Verdict>& Verdicts() const { return m_verdicts; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Library::Run> m_runs;
    QHash<qint64, Regressions::Verdict> m_verdicts;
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
    // The same without the window, on a thread of the program's pool: opening a file never waits
    // for the library.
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
    QSortFilterProxyModel* Sorted() const { return m_sorted; }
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
    void Reload();
    void ShowTrend();
    void StartIndexing(const QStringList& folders);
    void IndexingDone(const QString& summary, const QStringList& problems, const QString& error);
    void SelectionChanged();
    void RowMenu(const QPoint& at);
    void SelectRun(qint64 id);

    std::unique_ptr<LibraryStore> m_store;
    QString m_databasePath;
    LibraryModel* m_model;
    QSortFilterProxyModel* m_sorted;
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
    QThread* m_thread = nullptr;
    std::atomic_bool m_cancelFlag{false};
};
