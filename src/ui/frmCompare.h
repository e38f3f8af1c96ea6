// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/CompareTable.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QTableWidget;

// Several runs side by side in a window of its own, resizable, that keeps its size: a column a
// file (or a set: a folder's, or runs the user put together under a name), the differences to the
// baseline coloured by the row's sense; a click on a column's header makes it the baseline, its
// context menu puts it into a set. Files that could not be read are listed above.
class frmCompare final : public QWidget {
    Q_OBJECT

public:
    explicit frmCompare(QWidget* parent = nullptr);

    // Reads the files (on all cores) and shows them.
    void ShowFiles(const QStringList& paths);
    // Reads more files and shows them beside the others, each a column of its own.
    void AddFiles(const QStringList& paths);
    // Every result file under the folder, as one set named after it; answers how many were found.
    int AddFolder(const QString& folder);
    // Shows runs already read.
    void ShowRuns(std::vector<Compare::Run> runs);
    void SetBaseline(int column);
    // A set a folder, or a column a file again.
    void SetSets(bool byFolder);
    // The column's runs join the set of that name (made when there is none); taken out again.
    void AddToSet(int column, const QString& name);
    void RemoveFromSet(int column);

    // The selected cells as tab-separated text, their columns' titles and rows' names with them;
    // a value and its difference to the baseline go to cells of their own.
    QString SelectedText() const;
    // The name the Export dialog proposes: after the benchmark compared ("time-spy-runs.csv").
    QString ExportName() const;
    // Writes the table: CSV, JSON or text by the name's extension; answers the reason it failed.
    QString Export(const QString& path) const;

    const Compare::Table& Table() const { return m_table; }
    QTableWidget* Grid() const { return m_grid; }
    QLabel* Failures() const { return m_failures; }
    QCheckBox* SetsByFolder() const { return m_sets; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild();
    void Fill();
    void ColumnMenu(const QPoint& at);
    void SizeColumns();
    void FitNames();

    std::vector<Compare::Run> m_runs;
    Compare::Grouping m_grouping;
    Compare::Table m_table;
    QLabel* m_failures;
    QCheckBox* m_sets;
    QTableWidget* m_grid;
};
