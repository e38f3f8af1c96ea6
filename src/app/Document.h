// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/ResultKinds.h"
#include "reading/RowTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

// The document the viewer shows, as one value. The main window publishes it when a load
// finishes or the document closes; the windows beside it (monitoring, system details, the PDF)
// take what they show from it, never from the main window's controls or its status bar.
class Document final : public ShownDocument {
public:
    QString path;  // the result file exactly as given to the load; empty when none is open
    ResultKinds::Kind kind = ResultKinds::Kind::Unknown;
    std::array<QString, SummaryLineCount> summary;
    std::shared_ptr<const RowTable> rows = std::make_shared<const RowTable>();  // never null
    SystemDetailList detailSections;
    QStringList warningTexts;
    DeviceNames deviceNames;

    bool isOpen() const { return !path.isEmpty(); }
    // The file's name, as captions give it; empty when none is open.
    QString fileName() const;
    // What the run was, in a line: "Time Spy: 3DMark score 16,000" (the first group's first
    // score); empty when no score shows.
    QString scoreLine() const;
    // Whether the file can hold monitoring data: only the current kind does.
    bool hasMonitoring() const { return kind == ResultKinds::Kind::Current3DMark; }

    // ShownDocument
    QString summaryText(SummaryLine line) const override { return summary.at(static_cast<size_t>(line)); }
    int rowCount() const override { return rows->rowCount(); }
    RowKind rowKind(int row) const override { return rows->rowKind(row); }
    QString rowName(int row) const override { return rows->rowName(row); }
    QString rowText(int row) const override { return rows->rowText(row); }
    QString rowCell(int row, RowText cell) const override { return rows->rowCell(row, cell); }
    QString rowValue(int row) const override { return rows->rowValue(row); }
    QByteArrayView rowUtf8(int row, RowText text, QByteArray&) const override { return rows->rowUtf8(row, text); }
    // The names and values this program made, in the window's language (the PDF, the printed and
    // the exported text report); what the file named, as it stands.
    QString shownText(int row, RowText text) const override;
    // The path, or "Ready" when none is open.
    QString statusText() const override;
    QStringList warnings() const override { return warningTexts; }
    const SystemDetailList& details() const override { return detailSections; }
    const DeviceNames* devices() const override { return &deviceNames; }
};
