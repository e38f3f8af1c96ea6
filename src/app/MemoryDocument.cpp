// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MemoryDocument.h"

void MemoryDocument::setSummaryText(SummaryLine line, const QString& text) {
    m_summary.at(static_cast<size_t>(line)) = text;
}

// An empty table takes the incoming rows whole by a move; otherwise RowWriter::appendRows adds
// them after the rows already there.
void MemoryDocument::appendRows(RowTable&& rows) {
    if (m_rows.rowCount() == 0)
        m_rows = std::move(rows);
    else
        RowWriter::appendRows(std::move(rows));
}

QString MemoryDocument::summaryText(SummaryLine line) const { return m_summary.at(static_cast<size_t>(line)); }
