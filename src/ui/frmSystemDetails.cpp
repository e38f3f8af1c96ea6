// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmSystemDetails.h"

#include "reading/ShownNames.h"
#include "reading/SystemDetails.h"
#include "system/AppInfo.h"
#include "ui/FormParts.h"
#include "ui/KeptSize.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Shows a document's system details as a two-column tree, with bold section titles over name and
// value lines, lets a filter hide lines, and copies lines as plain text. ShowDocument hands the
// sections to ShowDetails, which translates them into m_details, rebuilds the tree from that copy
// and reapplies the current filter; ShowDocument also sets the caption and the headline that Copy
// All puts first. The filter, the Ctrl+C event filter and SelectedText all work on the tree's
// items, so a copy follows what is shown, while Copy All works on m_details and ignores filter and
// selection. The window's size is restored under "details/size" here and kept under that key when
// it closes.
frmSystemDetails::frmSystemDetails(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("System Details - %1").arg(AppInfo::Title()));
    setMinimumSize(420, 320);

    m_filter = new QLineEdit;
    m_filter->setPlaceholderText(tr("Find a line"));
    m_filter->setClearButtonEnabled(true);
    connect(m_filter, &QLineEdit::textChanged, this, &frmSystemDetails::ApplyFilter);
    m_copyAll = new QPushButton(tr("Copy All"));
    m_copyAll->setToolTip(tr("Copy every line as plain text"));
    connect(m_copyAll, &QPushButton::clicked, this, &frmSystemDetails::CopyAll);

    m_lines = new QTreeWidget;
    m_lines->setColumnCount(2);
    m_lines->setHeaderLabels({//: a column of the system details: what a line names
                              tr("Item"),
                              //: a column of the system details: a line's value
                              tr("Value")});
    m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lines->setUniformRowHeights(true);
    m_lines->setAlternatingRowColors(true);
    m_lines->header()->setStretchLastSection(true);
    // Filtered here so eventFilter sees Ctrl+C before the tree handles the key.
    m_lines->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_filter, 1);
    top->addWidget(m_copyAll);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lines);

    // Reads the size that closeEvent keeps under the same key; 640 by 620 when none is kept.
    KeptSize::Restore(*this, QStringLiteral("details/size"), QSize(640, 620));
    FormParts::CloseOnEscapeAndCtrlW(*this);
}

bool frmSystemDetails::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C in the list copies its lines as text, not the current cell.
    if (watched == m_lines && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelection();
        // Returning true consumes the key press, so the tree's own copy handling never runs.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSystemDetails::closeEvent(QCloseEvent* event) {
    // Stores the size before the window goes, under the key the constructor restores from.
    KeptSize::Keep(*this, QStringLiteral("details/size"));
    QWidget::closeEvent(event);
}

void frmSystemDetails::SetCaption(const QString& document) {
    // With no document the caption is the plain one the constructor sets.
    setWindowTitle(document.isEmpty() ? tr("System Details - %1").arg(AppInfo::Title())
                                      //: %1 is the result file's name, %2 the program's
                                      : tr("%1 - System Details - %2").arg(document, AppInfo::Title()));
}

void frmSystemDetails::ShowDocument(const Document& document) {
    ShowDetails(document.detailSections);
    SetCaption(document.fileName());
    // Copy All begins with what the run was: a forum post of the lines says it.
    m_headline = document.fileName();
    // The score goes on its own line only when there is one: a name and a score give two lines, a
    // name alone gives one.
    if (const QString score = document.scoreLine(); !score.isEmpty()) m_headline += u'\n' + score;
}

void frmSystemDetails::ShowDetails(const SystemDetailList& details) {
    // Shown, and copied, in the window's language.
    m_details.clear();
    for (const DetailSection& section : details) {
        // Titles, names and values all pass through ShownNames, so m_details holds the translated
        // text that both the tree and Copy All use.
        DetailSection& shown = m_details.emplace_back(DetailSection{ShownNames::Name(section.title), {}});
        for (const DetailLine& line : section.lines)
            shown.lines.push_back({ShownNames::Name(line.name), ShownNames::Value(line.value)});
    }
    // The tree is rebuilt from scratch, which drops any selection and any hiding done by the last
    // filter.
    m_lines->clear();
    for (const DetailSection& section : m_details) {
        auto* title = new QTreeWidgetItem(m_lines, {section.title});
        QFont bold = title->font(0);
        bold.setBold(true);
        title->setFont(0, bold);
        // A title spans both columns, so its text is not cut at the first column's width.
        title->setFirstColumnSpanned(true);
        for (const DetailLine& line : section.lines) {
            auto* item = new QTreeWidgetItem(title, {line.name, line.value});
            // The tool tip shows the full value when the column is too narrow for it.
            item->setToolTip(1, line.value);
        }
        title->setExpanded(true);
    }
    m_lines->resizeColumnToContents(0);
    // The widest name plus one indentation step, since lines sit one level below their titles.
    m_lines->setColumnWidth(0, m_lines->columnWidth(0) + m_lines->indentation());
    // Copy All is off when there are no sections, matching the early return in CopyAll.
    m_copyAll->setEnabled(!m_details.empty());
    // Reapplies the text already in the box, so newly shown details obey it.
    ApplyFilter(m_filter->text());
}

void frmSystemDetails::ApplyFilter(const QString& text) {
    // Surrounding spaces are ignored, and an empty text matches every title and line.
    const QString wanted = text.trimmed();
    for (int s = 0; s < m_lines->topLevelItemCount(); ++s) {
        QTreeWidgetItem* section = m_lines->topLevelItem(s);
        // A section whose title matches keeps all its lines.
        const bool titleMatches = wanted.isEmpty() || section->text(0).contains(wanted, Qt::CaseInsensitive);
        bool any = false;
        for (int l = 0; l < section->childCount(); ++l) {
            QTreeWidgetItem* line = section->child(l);
            const bool shown = titleMatches || line->text(0).contains(wanted, Qt::CaseInsensitive) ||
                               line->text(1).contains(wanted, Qt::CaseInsensitive);
            line->setHidden(!shown);
            any = any || shown;
        }
        // A section stays only if one of its lines is shown, so a section with no lines is hidden
        // even with an empty filter; with the filter "cpu", a section whose title holds it keeps
        // every line, and any other section keeps only lines whose name or value holds it.
        section->setHidden(!any);
    }
}

QString frmSystemDetails::SelectedText() const {
    // In the order shown, each section's title before the first of its lines that is selected;
    // a selected title brings all its shown lines.
    SystemDetailList chosen;
    for (int s = 0; s < m_lines->topLevelItemCount(); ++s) {
        const QTreeWidgetItem* section = m_lines->topLevelItem(s);
        // Hidden sections and lines are skipped, so a copy holds only what the filter leaves.
        if (section->isHidden()) continue;
        DetailSection part{section->text(0), {}};
        for (int l = 0; l < section->childCount(); ++l) {
            const QTreeWidgetItem* line = section->child(l);
            if (!line->isHidden() && (section->isSelected() || line->isSelected()))
                part.lines.push_back({line->text(0), line->text(1)});
        }
        // Sections with nothing chosen are dropped, titles included.
        if (!part.lines.empty()) chosen.push_back(std::move(part));
    }
    return SystemDetails::PlainText(chosen);
}

void frmSystemDetails::CopySelection() const {
    // An empty text leaves the clipboard as it was.
    if (const QString text = SelectedText(); !text.isEmpty()) QApplication::clipboard()->setText(text);
}

void frmSystemDetails::CopyAll() const {
    if (m_details.empty()) return;
    const QString lines = SystemDetails::PlainText(m_details);
    // The headline, a blank line, then every section, whatever the filter or selection.
    QApplication::clipboard()->setText(m_headline.isEmpty() ? lines : m_headline + QStringLiteral("\n\n") + lines);
}
