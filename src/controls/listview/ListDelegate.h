// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

class ListView;

// Draws the rows as the control's settings say: per-row colours and fonts, faded cut rows,
// indents, state icons, group headers, tiles, grid lines and the selection.
class ListDelegate final : public QStyledItemDelegate {
public:
    explicit ListDelegate(ListView* control, QObject* parent) : QStyledItemDelegate(parent), m_control(control) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void PaintGroupHeader(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintTile(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    ListView* m_control;
};
