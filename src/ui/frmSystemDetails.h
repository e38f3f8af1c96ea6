// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Document.h"
#include "reading/DocumentView.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The machine and the run of the document shown, section by section: a window of its own,
// resizable, that keeps its size. A filter keeps the lines that hold its text; Ctrl+C copies the
// selected lines, Copy All the whole as plain text.
class frmSystemDetails final : public QWidget {
    Q_OBJECT

public:
    explicit frmSystemDetails(QWidget* parent = nullptr);

    void ShowDetails(const SystemDetailList& details);
    // The details of the document, its name in the caption.
    void ShowDocument(const Document& document);
    // The document's name in the caption; empty for none.
    void SetCaption(const QString& document);
    // The selected lines as text, each section's title before its lines.
    QString SelectedText() const;
    void CopySelection() const;
    void CopyAll() const;

    QTreeWidget* Lines() const { return m_lines; }
    QLineEdit* Filter() const { return m_filter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyFilter(const QString& text);

    SystemDetailList m_details;
    QLineEdit* m_filter;
    QTreeWidget* m_lines;
    QPushButton* m_copyAll;
    QString m_headline;  // the file's name and its score, for Copy All
};
