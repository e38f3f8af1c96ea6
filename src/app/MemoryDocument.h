#pragma once

#include "DocumentView.h"

#include <QString>

#include <array>
#include <vector>

// A document held in memory, the way the window would show it: for the headless report tool
// and for tests.
class MemoryDocument final : public DocumentView, public ShownDocument {
public:
    struct Row {
        QString text;
        OleColor foreColor = OleColors::Default;
        std::array<QString, 3> cells;
    };

    // DocumentView
    void setCaption(const QString& caption) override { m_caption = caption; }
    void setSummaryText(SummaryLine line, const QString& text) override;
    int appendRow(const QString& text) override;
    void setRowForeColor(int row, OleColor color) override;
    void setRowCell(int row, int cell, const QString& text) override;
    void clearRows() override { m_rows.clear(); }
    void setStatusText(const QString& text) override { m_status = text; }
    void setBusy(bool busy) override { m_busy = busy; }

    // ShownDocument
    QString summaryText(SummaryLine line) const override;
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    QString rowText(int row) const override;
    QString rowCell(int row, int cell) const override;
    QString statusText() const override { return m_status; }

    QString caption() const { return m_caption; }
    bool busy() const { return m_busy; }
    const std::vector<Row>& rows() const { return m_rows; }

private:
    Row& At(int row);
    const Row* Find(int row) const;

    QString m_caption;
    std::array<QString, SummaryLineCount> m_summary;
    std::vector<Row> m_rows;
    QString m_status = QStringLiteral("Ready");
    bool m_busy = false;
};
