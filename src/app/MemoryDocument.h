// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/RowTable.h"

#include <QString>

#include <array>

// A document held in memory, the way the window would show it: for the headless report tool
// and for tests.
class MemoryDocument final : public DocumentView, public ShownDocument {
public:
    // DocumentView
    void setCaption(const QString& caption) override { m_caption = caption; }
    // Stored by index, and at() throws std::out_of_range for a line past SummaryLineCount.
    void setSummaryText(SummaryLine line, const QString& text) override;
    // Returns the index RowTable gives the new row; that index is what setRowCell and setRowValue
    // take.
    int appendRow(RowKind kind, const QString& name) override { return m_rows.appendRow(kind, name); }
    void setRowCell(int row, RowText cell, const QString& text) override { m_rows.setRowCell(row, cell, text); }
    void setRowValue(int row, const QString& plain) override { m_rows.setRowValue(row, plain); }
    void appendRows(RowTable&& rows) override;
    // Only the rows are cleared: the caption, summary, status, warnings and details keep their
    // values.
    void clearRows() override { m_rows.clear(); }
    void setStatusText(const QString& text) override { m_status = text; }
    void setBusy(bool busy) override { m_busy = busy; }
    // Warnings build up in the order they are added until clearWarnings empties them.
    void addWarning(const QString& text) override { m_warnings << text; }
    void clearWarnings() override { m_warnings.clear(); }
    void setDetails(SystemDetailList details) override { m_details = std::move(details); }
    // All by default; a caller that needs less asks for it before reading, as CompareRuns does
    // with DriverAndRun.
    DetailsWanted wantedDetails() const override { return m_wantedDetails; }
    // A document of rows and summary only (CSV, JSON and the report without --details) skips them.
    void setWantedDetails(DetailsWanted wanted) { m_wantedDetails = wanted; }
    // devices() hands out a pointer to this member, so it points into this document.
    void setDevices(DeviceNames devices) override { m_devices = std::move(devices); }

    // ShownDocument
    QString summaryText(SummaryLine line) const override;
    int rowCount() const override { return m_rows.rowCount(); }
    RowKind rowKind(int row) const override { return m_rows.rowKind(row); }
    QString rowName(int row) const override { return m_rows.rowName(row); }
    QString rowText(int row) const override { return m_rows.rowText(row); }
    QString rowCell(int row, RowText cell) const override { return m_rows.rowCell(row, cell); }
    QString rowValue(int row) const override { return m_rows.rowValue(row); }
    // The scratch buffer goes unused, because the table gives its UTF-8 directly.
    QByteArrayView rowUtf8(int row, RowText text, QByteArray&) const override { return m_rows.rowUtf8(row, text); }
    // Its shown texts are the texts it keeps.
    QByteArrayView shownUtf8(int row, RowText text, QByteArray&) const override { return m_rows.rowUtf8(row, text); }
    // "Ready" until setStatusText is called, then the last text set.
    QString statusText() const override { return m_status; }
    QStringList warnings() const override { return m_warnings; }
    const SystemDetailList& details() const override { return m_details; }
    const DeviceNames* devices() const override { return &m_devices; }

    QString caption() const { return m_caption; }
    // Only records the last setBusy call, for callers and tests to read back.
    bool busy() const { return m_busy; }

private:
    QString m_caption;
    std::array<QString, SummaryLineCount> m_summary;
    DetailsWanted m_wantedDetails = DetailsWanted::All;
    RowTable m_rows;
    // The same text that Document::statusText gives when nothing is open.
    QString m_status = QStringLiteral("Ready");
    QStringList m_warnings;
    SystemDetailList m_details;
    DeviceNames m_devices;
    bool m_busy = false;
};
