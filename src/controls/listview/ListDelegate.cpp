// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/listview/ListDelegate.h"

#include "controls/SystemColors.h"
#include "controls/listview/ListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

// Adjusts the base style option for the control's settings. Icons sit on the left in the small
// icon, list and report views and on top otherwise.
void ListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const ListViewSettings& s = m_control->m_settings;
    if (s.View == ListView::ViewSmallIcon || s.View == ListView::ViewList || s.View == ListView::ViewReport)
        option->decorationPosition = QStyleOptionViewItem::Left;
    else
        option->decorationPosition = QStyleOptionViewItem::Top;
    // Without full-row selection only the first column shows as selected.
    if (s.View == ListView::ViewReport && !s.FullRowSelect && index.column() > 0)
        option->state &= ~QStyle::State_Selected;
    // With HideSelection set, selection is drawn only while the view widget has focus.
    const bool focused = option->widget && option->widget->hasFocus();
    if (s.HideSelection && !focused) option->state &= ~QStyle::State_Selected;
    // Group header entries carry no row pointer, so row is null for them.
    const pcListItem* row = static_cast<pcListItem*>(index.data(ListModel::RowPointerRole).value<void*>());
    // The row under the mouse, tracked in m_hotRowId, is drawn hovered only when OneClickActivate
    // or TrackSelect is on. OneClickActivate also underlines its text.
    if (row && row->id == m_control->m_hotRowId && (s.OneClickActivate || s.TrackSelect)) {
        option->state |= QStyle::State_MouseOver;
        if (s.OneClickActivate) option->font.setUnderline(true);
    }
}

// Draws a group header's text in bold, in the highlight colour, inset 6 pixels on each side.
// GroupAlignRole gives the alignment: 0 left, 1 centre, 2 right.
void ListDelegate::PaintGroupHeader(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    painter->save();
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(option.palette.color(QPalette::Highlight));
    const int align = index.data(ListModel::GroupAlignRole).toInt();
    const Qt::Alignment horizontal = align == 2 ? Qt::AlignRight : align == 1 ? Qt::AlignHCenter : Qt::AlignLeft;
    const QRect text = option.rect.adjusted(6, 0, -6, 0);
    const QString header = index.data(Qt::DisplayRole).toString();
    painter->drawText(text, int(horizontal | Qt::AlignVCenter), header);
    // A rule beside the header text, as group headers have.
    const int textWidth = QFontMetrics(font).horizontalAdvance(header);
    const int y = option.rect.center().y();
    // The rule is drawn only for left-aligned headers and starts 8 pixels after the text. For
    // example, with the text starting at 6 and 100 pixels wide, it runs from 114 to the right
    // edge, but only if there is room.
    if (horizontal == Qt::AlignLeft && text.left() + textWidth + 8 < text.right())
        painter->drawLine(text.left() + textWidth + 8, y, text.right(), y);
    // Restoring the painter undoes the font and pen changes, so later items are not painted bold
    // or in the highlight colour.
    painter->restore();
}

// Draws a tile by hand. The style paints only the panel (selection and hover), then the icon and
// the text lines are drawn over it.
void ListDelegate::PaintTile(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const pcListItem* row = static_cast<pcListItem*>(index.data(ListModel::RowPointerRole).value<void*>());
    if (!row) return;
    painter->save();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    // Text and icon are cleared so the style's panel drawing does not also draw them.
    opt.text.clear();
    opt.icon = QIcon();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    const QSize iconSize = m_control->ImageSizeFor(ListView::ImlTile);
    QPixmap image = m_control->ImageFor(ListView::ImlTile, row->icon);
    // When the tile image list has no image for the row's icon, the large image list is tried.
    if (image.isNull()) image = m_control->ImageFor(ListView::ImlLarge, row->icon);
    // The icon is placed 4 pixels from the left and centred vertically in the tile.
    const QRect iconRect(opt.rect.left() + 4, opt.rect.top() + (opt.rect.height() - iconSize.height()) / 2,
                         iconSize.width(), iconSize.height());
    // Cut rows are drawn at half opacity. The painter restore at the end undoes this.
    if (row->Extras().cut) painter->setOpacity(0.5);
    if (!image.isNull()) painter->drawPixmap(iconRect, image);
    const bool selected = opt.state & QStyle::State_Selected;
    const QColor text =
        selected ? opt.palette.color(QPalette::HighlightedText) : opt.palette.brush(QPalette::Text).color();
    const QFontMetrics metrics(opt.font);
    // The first line is the row's text. Up to m_tileLines sub-items follow, each on its own line.
    int y = opt.rect.top() + 4;
    const int x = iconRect.right() + 6;
    const int width = opt.rect.right() - x - 2;
    painter->setFont(opt.font);
    painter->setPen(text);
    painter->drawText(QRect(x, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(row->texts.text().toString(), Qt::ElideRight, width));
    y += metrics.height();
    QColor dim = text;
    // Unless the row is selected, the secondary lines use the disabled text colour.
    if (!selected) dim = opt.palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(dim);
    int lines = 0;
    for (int cell = 0; cell < row->texts.cellCount() && lines < m_control->m_tileLines; ++cell) {
        const std::vector<bool>& showInTile = row->Extras().showInTile;
        // A cell is shown only when its showInTile flag is set. Cells past the end of the flags
        // vector are skipped.
        if (size_t(cell) >= showInTile.size() || !showInTile[size_t(cell)]) continue;
        painter->drawText(QRect(x, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(row->texts.cell(cell).toString(), Qt::ElideRight, width));
        y += metrics.height();
        ++lines;
    }
    painter->restore();
}

// Group header entries are painted once, in column 0. Their other columns draw nothing, because in
// the report view the first column spans the whole row.
void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.data(ListModel::IsGroupHeaderRole).toBool()) {
        if (index.column() == 0) PaintGroupHeader(painter, option, index);
        return;
    }
    const ListViewSettings& s = m_control->m_settings;
    if (s.View == ListView::ViewTile) {
        PaintTile(painter, option, index);
        return;
    }
    const pcListItem* row = static_cast<pcListItem*>(index.data(ListModel::RowPointerRole).value<void*>());
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    if (row && row->Extras().cut) painter->setOpacity(0.5);

    // Report-view indent shifts column 0 right by indent times the small image width. For example,
    // indent 2 with 16-pixel images moves it 32 pixels.
    if (index.column() == 0 && row && s.View == ListView::ViewReport && row->Extras().indent > 0)
        opt.rect.setLeft(opt.rect.left() + row->Extras().indent * m_control->ImageSizeFor(ListView::ImlSmall).width());
    // The state icon is drawn at the left, and the rect is then narrowed past it plus 3 pixels so
    // the style draws the icon and text after it.
    if (index.column() == 0 && row && row->Extras().stateIcon >= 0) {
        const QPixmap state = m_control->ImageFor(ListView::ImlState, row->Extras().stateIcon);
        if (!state.isNull()) {
            const QRect place(opt.rect.left() + 1, opt.rect.top() + (opt.rect.height() - state.height()) / 2,
                              state.width(), state.height());
            painter->drawPixmap(place, state);
            opt.rect.setLeft(place.right() + 3);
        }
    }
    // A border around the icon instead of a filled selection, for large icons.
    const bool borderOnly = s.ItemBorderSelect && s.View == ListView::ViewIcon && (opt.state & QStyle::State_Selected);
    if (borderOnly) opt.state &= ~QStyle::State_Selected;
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (borderOnly) {
        painter->setPen(QPen(opt.palette.color(QPalette::Highlight), 2));
        painter->drawRect(opt.rect.adjusted(1, 1, -2, -2));
    }
    // Grid lines use the unnarrowed option.rect so that indents and state icons do not break them.
    // Opacity is reset so cut rows get full-strength lines.
    if (s.GridLines && s.View == ListView::ViewReport) {
        painter->setOpacity(1.0);
        painter->setPen(opt.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
    painter->restore();
}

// Group headers are the font height plus 8 pixels tall. Outside the report view they take the
// viewport width less 12 pixels, at least 40, so each starts its own line in the flow.
QSize ListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const ListViewSettings& s = m_control->m_settings;
    const QWidget* view = option.widget;
    if (index.data(ListModel::IsGroupHeaderRole).toBool()) {
        const int height = QFontMetrics(option.font).height() + 8;
        // A header as wide as the view starts a line of its own in the icon views.
        const int width = qobject_cast<const QAbstractItemView*>(view) && s.View != ListView::ViewReport
                              ? qMax(40, qobject_cast<const QAbstractItemView*>(view)->viewport()->width() - 12)
                              : QStyledItemDelegate::sizeHint(option, index).width();
        return {width, height};
    }
    // Tiles are at least 220 pixels wide, or the icon width plus 180. Their height fits the icon
    // or 1 + m_tileLines text lines, whichever is larger, plus 8. For example, a 48-pixel icon
    // with 2 tile lines at 15 pixels gives max(48, 45) + 8 = 56.
    if (s.View == ListView::ViewTile) {
        const QSize icon = m_control->ImageSizeFor(ListView::ImlTile);
        const int lines = 1 + m_control->m_tileLines;
        return {qMax(220, icon.width() + 180), qMax(icon.height(), lines * QFontMetrics(option.font).height()) + 8};
    }
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Items in the icon view are at least 76 pixels wide.
    if (s.View == ListView::ViewIcon) size.setWidth(qMax(size.width(), 76));
    return size;
}
