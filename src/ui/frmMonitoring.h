// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Document.h"
#include "reading/Monitoring.h"

#include <QWidget>

#include <memory>
#include <vector>

class MonitoringCharts;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// What the machine did during the run of the document shown: its monitoring charts, a list of
// every series (by device) to show more or fewer, the statistics of each test window under the
// charts, and for a Storage run its table of traces. A window of its own, resizable, that keeps
// its size. Without monitoring data it says why.
class frmMonitoring final : public QWidget {
    Q_OBJECT

public:
    explicit frmMonitoring(QWidget* parent = nullptr);
    ~frmMonitoring() override;

    // Shows the monitoring of a result file (read now), and the file's name in the caption.
    void ShowFile(const QString& path);
    // Shows the monitoring of the document, or why it has none.
    void ShowDocument(const Document& document);
    // While shown, follows the main window to the document it shows now; closes with it.
    void FollowDocument(const Document& document);
    // Shows data already read.
    // `path`, the result file's, names the charts saved from it.
    void ShowData(Monitoring::Data data, const QString& caption, const QString& path = {});

    const Monitoring::Data& Data() const { return *m_data; }
    MonitoringCharts* Charts() const { return m_charts; }
    QTreeWidget* SeriesList() const { return m_list; }
    QTableWidget* StatisticsTable() const { return m_statistics; }
    QTableWidget* StorageTable() const { return m_storage; }
    QLabel* Problem() const { return m_problem; }
    QLabel* StressSummary() const { return m_stress; }

    // Saves the charts as they are shown: PNG at the screen's pixel ratio, or SVG. Answers the
    // reason it failed, or an empty text. An empty path asks for one.
    QString SaveCharts(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildList();
    void FillStatistics();
    void FitStatistics();
    void FillStorage();
    void ListChanged(QTreeWidgetItem* item);

    std::unique_ptr<Monitoring::Data> m_data;
    QTreeWidget* m_list;
    MonitoringCharts* m_charts;
    QTableWidget* m_statistics;
    QTableWidget* m_storage;
    QLabel* m_problem;
    QLabel* m_note;
    QLabel* m_stress;
    QStackedWidget* m_pages;
    QWidget* m_lower;
    QSplitter* m_right;
    QSplitter* m_split;
    std::vector<QWidget*> m_chartButtons;
    bool m_filling = false;
    QString m_path;
};
