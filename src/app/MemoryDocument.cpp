#include "MemoryDocument.h"

#include <stdexcept>

void MemoryDocument::setSummaryText(SummaryLine line, const QString& text) {
    m_summary.at(static_cast<size_t>(line)) = text;
}

int MemoryDocument::appendRow(const QString& text) {
    m_rows.push_back(Row{text, OleColors::Default, {}});
    return static_cast<int>(m_rows.size()) - 1;
}

MemoryDocument::Row& MemoryDocument::At(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size())
        throw std::out_of_range("no such row");
    return m_rows[static_cast<size_t>(row)];
}

const MemoryDocument::Row* MemoryDocument::Find(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size()) return nullptr;
    return &m_rows[static_cast<size_t>(row)];
}

void MemoryDocument::setRowForeColor(int row, OleColor color) { At(row).foreColor = color; }

void MemoryDocument::setRowCell(int row, int cell, const QString& text) {
    if (cell < 1 || cell > 3) throw std::out_of_range("no such cell");
    At(row).cells[static_cast<size_t>(cell - 1)] = text;
}

QString MemoryDocument::summaryText(SummaryLine line) const {
    return m_summary.at(static_cast<size_t>(line));
}

QString MemoryDocument::rowText(int row) const {
    const Row* r = Find(row);
    return r ? r->text : QString();
}

QString MemoryDocument::rowCell(int row, int cell) const {
    const Row* r = Find(row);
    if (!r || cell < 1 || cell > 3) return {};
    return r->cells[static_cast<size_t>(cell - 1)];
}
