// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmCompare.h"

#include "app/CompareRuns.h"
#include "app/mAppCommon.h"
#include "controls/SystemColors.h"
#include "library/LibraryIndexer.h"
#include "output/CompareOutput.h"
#include "reading/DocumentView.h"
#include "reading/ShownNames.h"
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
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// What a cell holds apart from its shown text, for copying: the value and its difference.
constexpr int ValueRole = Qt::UserRole;
// ValueRole and TitleRole share a number but are never on the same item: the first is set on
// cells, the second on column headers.
constexpr int DifferenceRole = Qt::UserRole + 1;
// A column header's title, whole; it is shown wrapped to the column.
constexpr int TitleRole = Qt::UserRole;

// Better and worse: green and red, light ones on a dark background, made readable on it; a small
// difference is barely coloured, a large one fully.
QColor VerdictColor(int verdict, double strength, const QPalette& palette) {
    // The text colour is moved toward green or red by strength: 0 leaves the text colour, 1 gives
    // the full colour. With black text, the light "better" colour (27, 127, 42) and strength 0.5
    // give (14, 64, 21), since lround rounds 13.5 and 63.5 up. Readable then adjusts the result
    // against the Base colour.
    const bool dark = SystemColors::IsDark(palette);
    const QColor better = dark ? QColor(0x7b, 0xd8, 0x8f) : QColor(0x1b, 0x7f, 0x2a);
    const QColor worse = dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xc0, 0x1c, 0x28);
    const QColor full = verdict > 0 ? better : worse;
    const QColor text = palette.color(QPalette::Text);
    const auto mix = [strength](int a, int b) { return int(std::lround(a + (b - a) * strength)); };
    const QColor mixed(mix(text.red(), full.red()), mix(text.green(), full.green()), mix(text.blue(), full.blue()));
    return SystemColors::Readable(mixed, palette.color(QPalette::Base));
}

QString SetToolTip(const Compare::Cell& cell, int decimals) {
    // A single value has no spread to show, so there is no tip.
    if (cell.values.size() < 2) return {};
    using mNumberFormat::FormatNumber;
    //: the tool tip of a cell that holds the mean of several runs; %4 is the spread in per cent of the mean
    return QCoreApplication::translate("frmCompare", "Mean of %n runs\nMinimum %1\nMaximum %2\nSpread %3 (%4 %)",
                                       nullptr, int(cell.values.size()))
        .arg(FormatNumber(cell.minimum, decimals), FormatNumber(cell.maximum, decimals),
             FormatNumber(cell.spread(), decimals),
             cell.mean != 0 ? FormatNumber(cell.spread() / std::abs(cell.mean) * 100, 1) : QStringLiteral("-"));
}

// Text broken into lines no wider than `width`, after any of `breaks`; a piece too wide, and a
// line past `lines`, is cut with an ellipsis (the whole text is in the tool tip).
QStringList Wrapped(const QString& text, const QFontMetrics& metrics, int width, const QString& breaks, int lines) {
    QStringList pieces;
    qsizetype start = 0;
    // Each break character stays at the end of its piece: "disk-read_test" with the breaks "-_"
    // gives "disk-", "read_" and "test".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (breaks.contains(text.at(i))) {
            pieces << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    if (start < text.size()) pieces << text.mid(start);
    QStringList out;
    for (const QString& piece : pieces) {
        // Greedy filling: a piece joins the line above while the line and the trimmed piece still
        // fit the width; otherwise it starts a new line.
        if (!out.isEmpty() && metrics.horizontalAdvance(out.last() + piece.trimmed()) <= width)
            out.last() += piece;
        else
            out << piece;
    }
    if (out.size() > lines) {
        // The lines past the limit are folded into the last allowed line, which the elision below
        // then cuts. With a limit of 3, five lines become three, the third holding lines three to
        // five.
        out[lines - 1] = out.mid(lines - 1).join(QString());
        out.resize(lines);
    }
    for (QString& line : out) {
        line = line.trimmed();
        if (metrics.horizontalAdvance(line) > width) line = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return out;
}

}  // namespace

frmCompare::frmCompare(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Compare - %1").arg(AppInfo::Title()));
    setMinimumSize(520, 360);

    // Hidden until Fill finds runs that could not be read.
    m_failures = new QLabel;
    m_failures->setWordWrap(true);
    m_failures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_failures->hide();
    m_sets = new QCheckBox(tr("Sets by folder"));
    m_sets->setToolTip(tr("One column a folder: the mean of its runs"));
    connect(m_sets, &QCheckBox::toggled, this, &frmCompare::SetSets);
    auto* copy = new QPushButton(tr("Copy"));
    copy->setToolTip(tr("Copy the selected cells as tab-separated text (Ctrl+C)"));
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(SelectedText()); });
    auto* exportButton = new QPushButton(tr("Export\u2026"));
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path = mFileDialog::ShowSaveDialog(
            QStringLiteral("CSV (*.csv)|*.csv|JSON (*.json)|*.json|Text (*.txt)|*.txt"), ExportName(), tr("Export"),
            m_runs.empty() ? QString() : QFileInfo(m_runs.front().path).absolutePath());
        if (path.isEmpty()) return;
        // Export returns an empty text on success, and otherwise the file's error text.
        if (const QString problem = Export(path); !problem.isEmpty())
            Prompts::ShowWarning(tr("The comparison could not be written to %1: %2").arg(path, problem));
    });
    auto* addFiles = new QPushButton(tr("Add &Files\u2026"));
    addFiles->setToolTip(tr("Add result files, each a column of its own"));
    connect(addFiles, &QPushButton::clicked, this, [this] {
        const QStringList files = mFileDialog::ShowOpenFilesDialog(mAppCommon::ResultFileFilter(), tr("Add Files"));
        if (!files.isEmpty()) AddFiles(files);
    });
    auto* addFolder = new QPushButton(tr("Add F&older\u2026"));
    addFolder->setToolTip(tr("Add every result file under a folder, as one set"));
    connect(addFolder, &QPushButton::clicked, this, [this] {
        const QString folder = mFileDialog::ShowFolderDialog(tr("Add Folder"));
        if (!folder.isEmpty()) AddFolder(folder);
    });

    m_grid = new QTableWidget;
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab leaves the table for the buttons, as in any dialog; the arrows move between cells.
    m_grid->setTabKeyNavigation(false);
    // The rows' names in the vertical header: they stay in view when the columns scroll.
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->verticalHeader()->setTextElideMode(Qt::ElideRight);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The clicked section's logical index becomes the baseline; SetBaseline ignores indexes
    // outside the table.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmCompare::SetBaseline);
    m_grid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid->horizontalHeader(), &QWidget::customContextMenuRequested, this, &frmCompare::ColumnMenu);
    // The filter lets Ctrl+C copy the selection as SelectedText builds it.
    m_grid->installEventFilter(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(addFiles);
    bar->addWidget(addFolder);
    bar->addWidget(m_sets);
    bar->addStretch();
    bar->addWidget(copy);
    bar->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_failures);
    layout->addLayout(bar);
    layout->addWidget(m_grid);

    // The table takes the keys first: arrows, Ctrl+C, Tab on to the buttons.
    m_grid->setFocus();
    // After the layout is built, so the window's minimum size hint is known when the kept size is
    // applied. The key matches the one closeEvent saves under.
    KeptSize::Restore(*this, QStringLiteral("compare/size"), QSize(980, 720));
    FormParts::CloseOnEscapeAndCtrlW(*this);
}

void frmCompare::closeEvent(QCloseEvent* event) {
    // The same key Restore reads in the constructor.
    KeptSize::Keep(*this, QStringLiteral("compare/size"));
    QWidget::closeEvent(event);
}

bool frmCompare::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Consumed here, so the copy is the one SelectedText builds.
        QApplication::clipboard()->setText(SelectedText());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Replaces every shown run; AddFiles keeps them and adds more.
void frmCompare::ShowFiles(const QStringList& paths) { ShowRuns(CompareRuns::ReadAll(paths)); }

void frmCompare::AddFiles(const QStringList& paths) {
    QStringList fresh;
    for (const QString& path : paths) {
        // Compared by absolute path, so one file given as a relative path and an absolute one, or
        // chosen twice, is read only once.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const bool shown = std::any_of(m_runs.begin(), m_runs.end(), [&](const Compare::Run& run) {
            return QFileInfo(run.path).absoluteFilePath() == absolute;
        });
        if (!shown && !fresh.contains(absolute)) fresh << absolute;
    }
    if (fresh.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<Compare::Run> runs = CompareRuns::ReadAll(fresh);
    QApplication::restoreOverrideCursor();
    // setOf may be shorter than m_runs (an empty Grouping has none). It is first grown to the
    // current runs, then given -1 for each new run, so it stays aligned with m_runs and the new
    // runs belong to no set.
    m_grouping.setOf.resize(m_runs.size(), -1);
    for (Compare::Run& run : runs) {
        m_runs.push_back(std::move(run));
        m_grouping.setOf.push_back(-1);
    }
    Rebuild();
}

int frmCompare::AddFolder(const QString& folder) {
    // The count returned is the number of files found, including those already shown.
    const QStringList files = LibraryIndexer::ResultFiles({folder}, nullptr);
    if (files.isEmpty()) {
        Prompts::ShowWarning(tr("No result files were found in %1.").arg(folder));
        return 0;
    }
    AddFiles(files);
    // The folder's runs, new or shown before, make the set of its name.
    QString title = QFileInfo(folder).fileName();
    // A root folder has an empty file name, so the whole path becomes the set's name.
    if (title.isEmpty()) title = folder;
    // A set of the same name is reused, so adding a folder again joins its set instead of making a
    // second one.
    int set = int(m_grouping.titles.indexOf(title));
    if (set < 0) {
        set = int(m_grouping.titles.size());
        m_grouping.titles << title;
    }
    QSet<QString> inFolder;
    for (const QString& file : files) inFolder.insert(QFileInfo(file).absoluteFilePath());
    m_grouping.setOf.resize(m_runs.size(), -1);
    // Every run in the folder joins the set, including runs shown before and runs that were in
    // another set.
    for (std::size_t i = 0; i < m_runs.size(); ++i)
        if (inFolder.contains(QFileInfo(m_runs[i].path).absoluteFilePath())) m_grouping.setOf[i] = set;
    Rebuild();
    return int(files.size());
}

// One benchmark among the result rows gives its name lowercased, letters and digits only: "Disk
// Mark" gives "diskmark-runs.csv". Two different benchmarks, or none, give "comparison.csv".
QString frmCompare::ExportName() const {
    QString benchmark;
    for (const Compare::Row& row : m_table.rows) {
        if (row.kind != Compare::LineKind::Result || row.group.isEmpty()) continue;
        if (!benchmark.isEmpty() && benchmark != row.group) return QStringLiteral("comparison.csv");
        benchmark = row.group;
    }
    QString name;
    for (const QChar c : benchmark.toLower())
        if (c.isLetterOrNumber()) name += c;
    return name.isEmpty() ? QStringLiteral("comparison.csv") : name + QStringLiteral("-runs.csv");
}

void frmCompare::ShowRuns(std::vector<Compare::Run> runs) {
    m_runs = std::move(runs);
    // The grouping is rebuilt from the check box alone, so sets made by hand are dropped.
    m_grouping = m_sets->isChecked() ? Compare::FolderSets(m_runs) : Compare::Grouping{};
    // Resetting the table puts the baseline back at 0 before Rebuild reads it.
    m_table = {};
    Rebuild();
}

void frmCompare::Rebuild() {
    const int baseline = m_table.baseline;
    m_table = Compare::Build(m_runs, m_grouping);
    // The previous baseline is kept, clamped to the new columns: baseline 4 with three columns
    // becomes 2, and no columns gives 0.
    m_table.baseline = std::clamp<int>(baseline, 0, std::max<int>(0, int(m_table.columns.size()) - 1));
    Fill();
}

void frmCompare::SetSets(bool byFolder) {
    if (m_sets->isChecked() != byFolder) {
        m_sets->setChecked(byFolder);  // comes back here through the box's signal
        return;
    }
    // Recomputed from scratch: folder sets, or no sets at all. Sets added by hand are discarded
    // either way.
    m_grouping = byFolder ? Compare::FolderSets(m_runs) : Compare::Grouping{};
    Rebuild();
}

void frmCompare::AddToSet(int column, const QString& name) {
    if (column < 0 || std::size_t(column) >= m_table.columns.size() || name.trimmed().isEmpty()) return;
    // The trimmed name is looked up among the existing titles; a new name is appended as a new
    // set.
    int set = int(m_grouping.titles.indexOf(name.trimmed()));
    if (set < 0) {
        set = int(m_grouping.titles.size());
        m_grouping.titles << name.trimmed();
    }
    m_grouping.setOf.resize(m_runs.size(), -1);
    const QStringList& paths = m_table.columns[column].paths;
    // Every run of the column moves, so a set's column moves all its runs. Paths are compared as
    // stored, not made absolute.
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
    const int column = m_grid->horizontalHeader()->logicalIndexAt(at);
    // -1 when the click is past the last section.
    if (column < 0) return;
    QMenu menu(this);
    menu.addAction(tr("Make Baseline"), this, [this, column] { SetBaseline(column); });
    menu.addAction(tr("Add to Set\u2026"), this, [this, column] {
        bool ok = false;
        const QString name =
            QInputDialog::getItem(this, tr("Add to Set"), tr("The set's name (a new name makes a new set):"),
                                  m_grouping.titles, 0, true, &ok);
        if (ok) AddToSet(column, name);
    });
    QAction* out = menu.addAction(tr("Take Out of the Set"), this, [this, column] { RemoveFromSet(column); });
    // Only a set's column has runs to take out.
    const QStringList& paths = m_table.columns[column].paths;
    bool inSet = false;
    // Also bounded by setOf's size, which can be shorter than m_runs before any set has been made.
    for (std::size_t i = 0; i < m_runs.size() && i < m_grouping.setOf.size(); ++i)
        inSet = inSet || (m_grouping.setOf[i] >= 0 && paths.contains(m_runs[i].path));
    out->setEnabled(inSet);
    menu.exec(m_grid->horizontalHeader()->mapToGlobal(at));
}

void frmCompare::SetBaseline(int column) {
    if (column < 0 || std::size_t(column) >= m_table.columns.size()) return;
    m_table.baseline = column;
    // No rebuild is needed: Fill recomputes the differences and verdicts against the new baseline.
    Fill();
}

void frmCompare::Fill() {
    const Compare::Table& table = m_table;
    // The count includes runs that could not be read.
    setWindowTitle(tr("Compare %n runs - %1", nullptr, int(m_runs.size())).arg(AppInfo::Title()));
    m_failures->setVisible(!table.failures.isEmpty());
    //: above the files that could not be read, one a line
    // Each file's reasons in the window's language (the table has them in English, for files).
    QStringList failures;
    for (const Compare::Run& run : m_runs)
        if (!run.failure.isEmpty())
            failures << QFileInfo(run.path).fileName() + QStringLiteral(": ") + ShownNames::Message(run.failure);
    m_failures->setText(tr("Not compared:\n%1").arg(failures.join(u'\n')));

    m_grid->clear();
    m_grid->setColumnCount(int(table.columns.size()));
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const Compare::Column& column = table.columns[c];
        auto* header = new QTableWidgetItem;
        header->setData(TitleRole, column.title);
        QString tip = column.title;
        if (!column.date.isEmpty()) tip += u'\n' + column.date;
        tip += u'\n' + column.paths.join(u'\n');
        // Tells the user whether this column is the baseline or that a click makes it one.
        tip += QStringLiteral("\n\n") +
               (int(c) == table.baseline ? tr("The baseline") : tr("Click to make it the baseline"));
        header->setToolTip(tip);
        m_grid->setHorizontalHeaderItem(int(c), header);
    }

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
            auto* title = new QTableWidgetItem(CompareOutput::ShownName(table.rows[rowOfLine[line + 1]].group));
            title->setFont(bold);
            m_grid->setVerticalHeaderItem(line, title);
            // A title line has no cells; with one column there is nothing to span.
            if (m_grid->columnCount() > 1) m_grid->setSpan(line, 0, 1, m_grid->columnCount());
            continue;
        }
        const Compare::Row& row = table.rows[rowOfLine[line]];
        // Grouped rows are indented by three spaces under their title; SelectedText trims the
        // indent when copying.
        QString name = (row.group.isEmpty() ? QString() : QStringLiteral("   ")) + CompareOutput::ShownName(row.name);
        if (!row.unit.isEmpty()) name += QStringLiteral(" (") + row.unit + u')';
        m_grid->setVerticalHeaderItem(line, new QTableWidgetItem(name));
        // A summary's text takes two lines, in any font: a CJK one spaces its lines wider.
        if (row.kind == Compare::LineKind::Summary)
            m_grid->setRowHeight(line, std::max(m_grid->verticalHeader()->defaultSectionSize(),
                                                2 * m_grid->fontMetrics().lineSpacing() + 6));
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const Compare::Cell& cell = row.cells[c];
            const QString value = cell.Text(row.decimals);
            const QString difference = CompareOutput::DifferenceText(table, row, int(c));
            // Shown as the value, two spaces, then the difference. The value and difference are
            // also kept apart for copying.
            auto* item = new QTableWidgetItem(difference.isEmpty() ? value : value + QStringLiteral("  ") + difference);
            item->setData(ValueRole, value);
            item->setData(DifferenceRole, difference);
            // Right alignment marks a numeric cell. SizeColumns widens columns only for
            // right-aligned cells, so summaries never widen a column.
            if (row.kind != Compare::LineKind::Summary) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A verdict of 0 keeps the default text colour.
            if (const int verdict = table.Verdict(row, int(c)); verdict != 0)
                item->setForeground(VerdictColor(verdict, table.Strength(row, int(c)), m_grid->palette()));
            // A long summary text (the system's model) is cut to the column; the tip has it whole.
            item->setToolTip(row.kind == Compare::LineKind::Summary ? value : SetToolTip(cell, row.decimals));
            m_grid->setItem(line, int(c), item);
        }
    }
    SizeColumns();
}

void frmCompare::SizeColumns() {
    const QFontMetrics metrics(m_grid->font());
    // Some styles draw headers bold: the texts are broken for that, to fit either way.
    QFont headerFont = m_grid->horizontalHeader()->font();
    headerFont.setBold(true);
    const QFontMetrics headerMetrics(headerFont);
    // Left and right focus-frame margins, plus a little padding.
    const int margin = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1) + 8;
    // Numbers set a column's width: a summary's text (the system's model) is cut to it, and the
    // header is broken into lines of it.
    const int least = metrics.horizontalAdvance(QStringLiteral("00,000  +00.0 %")) + margin;
    int headerLines = 1;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        int width = least;
        for (int line = 0; line < m_grid->rowCount(); ++line) {
            const QTableWidgetItem* item = m_grid->item(line, c);
            // Only numeric cells widen the column; an empty cell or a summary does not.
            if (item && (item->textAlignment() & Qt::AlignRight))
                width = std::max(width, metrics.horizontalAdvance(item->text()) + margin);
        }
        const Compare::Column& column = m_table.columns[std::size_t(c)];
        const int room = width - margin;
        // Titles break after a hyphen, underscore, dot, space or slash, in at most three lines.
        QStringList lines = Wrapped(column.title, headerMetrics, room, QStringLiteral("-_. /"), 3);
        //: under a column's title: the runs of a set
        if (column.paths.size() > 1) lines << tr("(%n runs)", nullptr, int(column.paths.size()));
        if (!column.date.isEmpty()) lines << Wrapped(column.date, headerMetrics, room, QStringLiteral(" "), 3);
        //: under a column's title: the others are measured against this column
        if (c == m_table.baseline) lines << tr("baseline");
        m_grid->horizontalHeaderItem(c)->setText(lines.join(u'\n'));
        m_grid->setColumnWidth(c, width);
        // The header's height follows its tallest column: title, run count, date and "baseline"
        // lines together.
        headerLines = std::max(headerLines, int(lines.size()));
    }
    // As tall as the most lines a header has: some styles size a header for one line only.
    m_grid->horizontalHeader()->setMinimumHeight(headerLines * headerMetrics.lineSpacing() +
                                                 headerMetrics.height() / 2 + 8);
    FitNames();
}

// The names' column as wide as the longest name (as the style's header font shows it, bold in
// some), within two fifths of the window.
void frmCompare::FitNames() {
    QHeaderView* names = m_grid->verticalHeader();
    QFont bold = names->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int margin = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1) + 8;
    int widest = 0;
    for (int line = 0; line < m_grid->rowCount(); ++line)
        if (const QTableWidgetItem* name = m_grid->verticalHeaderItem(line))
            widest = std::max(widest, boldMetrics.horizontalAdvance(name->text()));
    // The width is capped at two fifths of the window, but never below 160. A 1000-pixel window
    // allows up to 400; a 300-pixel one allows 160. The cap follows the window because resizeEvent
    // calls this again.
    names->setFixedWidth(std::min(widest + margin + 4, std::max(160, width() * 2 / 5)));
}

void frmCompare::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitNames();
}

QString frmCompare::SelectedText() const {
    // Sorted sets: the copy covers every pair of a selected row and a selected column, so a cell
    // inside that cross but not selected is still copied. Group title lines have no items and
    // never appear.
    std::set<int> rows, columns;
    for (const QTableWidgetItem* item : m_grid->selectedItems()) {
        rows.insert(item->row());
        columns.insert(item->column());
    }
    if (rows.empty()) return {};
    QString text;
    for (const int column : columns) {
        const QString title = m_grid->horizontalHeaderItem(column)->data(TitleRole).toString();
        // The header line starts with a tab, for the names' column. Every column but the baseline
        // gets a second, difference column.
        text += u'\t' + title;
        if (column != m_table.baseline) text += u'\t' + title + QStringLiteral(" difference");
    }
    text += u'\n';
    for (const int row : rows) {
        const QTableWidgetItem* name = m_grid->verticalHeaderItem(row);
        // The group indent is trimmed from names.
        text += name ? name->text().trimmed() : QString();
        for (const int column : columns) {
            const QTableWidgetItem* item = m_grid->item(row, column);
            text += u'\t' + (item ? item->data(ValueRole).toString() : QString());
            if (column != m_table.baseline) text += u'\t' + (item ? item->data(DifferenceRole).toString() : QString());
        }
        text += u'\n';
    }
    return text;
}

QString frmCompare::Export(const QString& path) const {
    const QString lower = path.toLower();
    QByteArray bytes;
    // The format comes from the extension, in any letter case; any other extension gets plain
    // text.
    if (lower.endsWith(QLatin1String(".csv")))
        bytes = CompareOutput::Csv(m_table);
    else if (lower.endsWith(QLatin1String(".json")))
        bytes = QJsonDocument(CompareOutput::Json(m_table)).toJson(QJsonDocument::Indented);
    else
        bytes = CompareOutput::Text(m_table).toUtf8();
    AtomicFile file(path);
    // Success only when opening, writing and committing all succeed; the first failure's error
    // text is returned.
    if (file.open() && file.write(bytes) && file.commit()) return {};
    return file.errorString();
}
