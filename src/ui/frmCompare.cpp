// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmCompare.h"

#include "app/CompareRuns.h"
#include "controls/SystemColors.h"
#include "output/CompareOutput.h"
#include "system/AppInfo.h"
#include "system/AtomicFile.h"
#include "system/Prompts.h"
#include "system/mFileDialog.h"
#include "system/mNumberFormat.h"
#include "ui/FormParts.h"
#include "ui/KeptSize.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <set>

namespace {

// Better and worse: green and red, light ones on a dark background, made readable on it.
QColor VerdictColor(int verdict, const QPalette& palette) {
    const bool dark = SystemColors::IsDark(palette);
    const QColor better = dark ? QColor(0x7b, 0xd8, 0x8f) : QColor(0x1b, 0x7f, 0x2a);
    const QColor worse = dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xc0, 0x1c, 0x28);
    return SystemColors::Readable(verdict > 0 ? better : worse, palette.color(QPalette::Base));
}

QString SetToolTip(const Compare::Cell& cell, int decimals) {
    if (cell.values.size() < 2) return {};
    using mNumberFormat::FormatNumber;
    return QStringLiteral("Mean of %1 runs\nMinimum %2\nMaximum %3\nSpread %4 (%5 %)")
        .arg(cell.values.size())
        .arg(FormatNumber(cell.minimum, decimals), FormatNumber(cell.maximum, decimals),
             FormatNumber(cell.spread(), decimals),
             cell.mean != 0 ? FormatNumber(cell.spread() / std::abs(cell.mean) * 100, 1) : QStringLiteral("-"));
}

}  // namespace

frmCompare::frmCompare(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Compare - ") + AppInfo::Title());
    setMinimumSize(520, 360);

    m_failures = new QLabel;
    m_failures->setWordWrap(true);
    m_failures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_failures->hide();
    m_sets = new QCheckBox(QStringLiteral("Sets by folder"));
    m_sets->setToolTip(QStringLiteral("One column a folder: the mean of its runs"));
    connect(m_sets, &QCheckBox::toggled, this, &frmCompare::SetSets);
    auto* copy = new QPushButton(QStringLiteral("Copy"));
    copy->setToolTip(QStringLiteral("Copy the selected cells as tab-separated text (Ctrl+C)"));
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(SelectedText()); });
    auto* exportButton = new QPushButton(QStringLiteral("Export..."));
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path =
            mFileDialog::ShowSaveDialog(QStringLiteral("CSV (*.csv)|*.csv|JSON (*.json)|*.json|Text (*.txt)|*.txt"),
                                        QStringLiteral("comparison.csv"), QStringLiteral("Export"));
        if (path.isEmpty()) return;
        if (const QString problem = Export(path); !problem.isEmpty())
            Prompts::ShowWarning(QStringLiteral("The comparison could not be written to %1: %2").arg(path, problem));
    });

    m_grid = new QTableWidget;
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setToolTip(QStringLiteral("Click a column's header to make it the baseline"));
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section > 0) SetBaseline(section - 1);
    });
    m_grid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid->horizontalHeader(), &QWidget::customContextMenuRequested, this, &frmCompare::ColumnMenu);
    m_grid->installEventFilter(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_sets);
    bar->addStretch();
    bar->addWidget(copy);
    bar->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_failures);
    layout->addLayout(bar);
    layout->addWidget(m_grid);

    KeptSize::Restore(*this, QStringLiteral("compare/size"), QSize(980, 720));
    FormParts::CloseOnEscapeAndCtrlW(*this);
}

void frmCompare::closeEvent(QCloseEvent* event) {
    KeptSize::Keep(*this, QStringLiteral("compare/size"));
    QWidget::closeEvent(event);
}

bool frmCompare::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectedText());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCompare::ShowFiles(const QStringList& paths) { ShowRuns(CompareRuns::ReadAll(paths)); }

void frmCompare::ShowRuns(std::vector<Compare::Run> runs) {
    m_runs = std::move(runs);
    m_grouping = m_sets->isChecked() ? Compare::FolderSets(m_runs) : Compare::Grouping{};
    m_table = {};
    Rebuild();
}

void frmCompare::Rebuild() {
    const int baseline = m_table.baseline;
    m_table = Compare::Build(m_runs, m_grouping);
    m_table.baseline = std::clamp<int>(baseline, 0, std::max<int>(0, int(m_table.columns.size()) - 1));
    Fill();
}

void frmCompare::SetSets(bool byFolder) {
    if (m_sets->isChecked() != byFolder) {
        m_sets->setChecked(byFolder);  // comes back here through the box's signal
        return;
    }
    m_grouping = byFolder ? Compare::FolderSets(m_runs) : Compare::Grouping{};
    Rebuild();
}

void frmCompare::AddToSet(int column, const QString& name) {
    if (column < 0 || std::size_t(column) >= m_table.columns.size() || name.trimmed().isEmpty()) return;
    int set = int(m_grouping.titles.indexOf(name.trimmed()));
    if (set < 0) {
        set = int(m_grouping.titles.size());
        m_grouping.titles << name.trimmed();
    }
    m_grouping.setOf.resize(m_runs.size(), -1);
    const QStringList& paths = m_table.columns[column].paths;
    for (std::size_t i = 0; i < m_runs.size(); ++i)
        if (paths.contains(m_runs[i].path)) m_grouping.setOf[i] = set;
    Rebuild();
}

void frmCompare::RemoveFromSet(int column) {
    if (column < 0 || std::size_t(column) >= m_table.columns.size()) return;
    m_grouping.setOf.resize(m_runs.size(), -1);
    const QStringList& paths = m_table.columns[column].paths;
    for (std::size_t i = 0; i < m_runs.size(); ++i)
        if (paths.contains(m_runs[i].path)) m_grouping.setOf[i] = -1;
    Rebuild();
}

void frmCompare::ColumnMenu(const QPoint& at) {
    const int column = m_grid->horizontalHeader()->logicalIndexAt(at) - 1;
    if (column < 0) return;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Make Baseline"), this, [this, column] { SetBaseline(column); });
    menu.addAction(QStringLiteral("Add to Set..."), this, [this, column] {
        bool ok = false;
        const QString name = QInputDialog::getItem(this, QStringLiteral("Add to Set"),
                                                   QStringLiteral("The set's name (a new name makes a new set):"),
                                                   m_grouping.titles, 0, true, &ok);
        if (ok) AddToSet(column, name);
    });
    QAction* out =
        menu.addAction(QStringLiteral("Take Out of the Set"), this, [this, column] { RemoveFromSet(column); });
    // Only a set's column has runs to take out.
    const QStringList& paths = m_table.columns[column].paths;
    bool inSet = false;
    for (std::size_t i = 0; i < m_runs.size() && i < m_grouping.setOf.size(); ++i)
        inSet = inSet || (m_grouping.setOf[i] >= 0 && paths.contains(m_runs[i].path));
    out->setEnabled(inSet);
    menu.exec(m_grid->horizontalHeader()->mapToGlobal(at));
}

void frmCompare::SetBaseline(int column) {
    if (column < 0 || std::size_t(column) >= m_table.columns.size()) return;
    m_table.baseline = column;
    Fill();
}

void frmCompare::Fill() {
    const Compare::Table& table = m_table;
    setWindowTitle(QStringLiteral("Compare %1 runs - %2").arg(m_runs.size()).arg(AppInfo::Title()));
    m_failures->setVisible(!table.failures.isEmpty());
    m_failures->setText(QStringLiteral("Not compared:\n") + table.failures.join(u'\n'));

    m_grid->clear();
    m_grid->setColumnCount(int(table.columns.size()) + 1);
    QStringList headers{QString()};
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const Compare::Column& column = table.columns[c];
        QString header = column.title;
        if (column.paths.size() > 1) header += QStringLiteral(" (%1 runs)").arg(column.paths.size());
        if (!column.date.isEmpty()) header += u'\n' + column.date;
        if (int(c) == table.baseline) header += QStringLiteral("\nbaseline");
        headers << header;
    }
    m_grid->setHorizontalHeaderLabels(headers);
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        m_grid->horizontalHeaderItem(int(c) + 1)->setToolTip(table.columns[c].paths.join(u'\n'));

    // A group's title above its rows, across the line.
    std::vector<int> rowOfLine;  // the table's row on each line of the grid; -1 for a group's title
    QString group;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (table.rows[r].group != group) {
            group = table.rows[r].group;
            rowOfLine.push_back(-1);
        }
        rowOfLine.push_back(int(r));
    }
    m_grid->setRowCount(int(rowOfLine.size()));
    QFont bold = m_grid->font();
    bold.setBold(true);
    for (int line = 0; line < int(rowOfLine.size()); ++line) {
        if (rowOfLine[line] < 0) {
            auto* title = new QTableWidgetItem(table.rows[rowOfLine[line + 1]].group);
            title->setFont(bold);
            m_grid->setItem(line, 0, title);
            m_grid->setSpan(line, 0, 1, m_grid->columnCount());
            continue;
        }
        const Compare::Row& row = table.rows[rowOfLine[line]];
        QString name = (row.group.isEmpty() ? QString() : QStringLiteral("   ")) + row.name;
        if (!row.unit.isEmpty()) name += QStringLiteral(" (") + row.unit + u')';
        m_grid->setItem(line, 0, new QTableWidgetItem(name));
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const Compare::Cell& cell = row.cells[c];
            QString text = cell.Text(row.decimals);
            const QString difference = CompareOutput::DifferenceText(table.Difference(row, int(c)));
            if (!difference.isEmpty()) text += QStringLiteral("  ") + difference;
            auto* item = new QTableWidgetItem(text);
            if (row.kind != Compare::LineKind::Summary) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (const int verdict = table.Verdict(row, int(c)); verdict != 0)
                item->setForeground(VerdictColor(verdict, m_grid->palette()));
            item->setToolTip(SetToolTip(cell, row.decimals));
            m_grid->setItem(line, int(c) + 1, item);
        }
    }
    m_grid->resizeColumnsToContents();
    for (int c = 0; c < m_grid->columnCount(); ++c) m_grid->setColumnWidth(c, std::min(m_grid->columnWidth(c), 360));
}

QString frmCompare::SelectedText() const {
    std::set<int> rows, columns;
    for (const QTableWidgetItem* item : m_grid->selectedItems()) {
        rows.insert(item->row());
        if (item->column() > 0) columns.insert(item->column());
    }
    if (rows.empty()) return {};
    QString text;
    for (const int column : columns) text += u'\t' + m_grid->horizontalHeaderItem(column)->text().section(u'\n', 0, 0);
    text += u'\n';
    for (const int row : rows) {
        const QTableWidgetItem* name = m_grid->item(row, 0);
        text += name ? name->text().trimmed() : QString();
        for (const int column : columns) {
            const QTableWidgetItem* item = m_grid->item(row, column);
            text += u'\t' + (item ? item->text() : QString());
        }
        text += u'\n';
    }
    return text;
}

QString frmCompare::Export(const QString& path) const {
    const QString lower = path.toLower();
    QByteArray bytes;
    if (lower.endsWith(QLatin1String(".csv")))
        bytes = CompareOutput::Csv(m_table);
    else if (lower.endsWith(QLatin1String(".json")))
        bytes = QJsonDocument(CompareOutput::Json(m_table)).toJson(QJsonDocument::Indented);
    else
        bytes = CompareOutput::Text(m_table).toUtf8();
    AtomicFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) return {};
    return file.errorString();
}
