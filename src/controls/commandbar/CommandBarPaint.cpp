// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a bar and the rows of a drop-down menu.

#include "controls/SystemColors.h"
#include "controls/VirtualKeys.h"
#include "controls/cImageList.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/commandbar/CommandBarInternal.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

QPixmap CommandBar::IconFor(const CommandButtonRecord* button, bool enabled) const {
    // A negative index or a missing image list gives a null pixmap, which the painters treat as no
    // picture. A disabled button gets a greyed copy of the picture made at the widget's device
    // pixel ratio.
    if (button->iconIndex < 0) return {};
    const cImageList* list = Images();
    if (!list) return {};
    const QPixmap picture = list->ItemPicture(button->iconIndex, devicePixelRatioF());
    return enabled ? picture : cImageList::DisabledPicture(picture, this);
}

void CommandBar::paintEvent(QPaintEvent*) {
    // With redraw switched off, nothing at all is painted, not even the background.
    if (!m_redraw) return;
    QPainter painter(this);
    painter.setFont(m_font);
    const QPalette& pal = palette();
    // The base colour is taken in order of precedence: Base for a popup or Window for a bar, then
    // a valid style colour when m_useStyleColor is set, then a valid custom colour, which wins
    // over both.
    QColor base = m_popup ? pal.color(QPalette::Base) : pal.color(QPalette::Window);
    if (m_useStyleColor && m_styleColor.isValid()) base = m_styleColor;
    if (m_customColor.isValid()) base = m_customColor;
    // When the program style is 2 or more, bars get a vertical gradient from 8% lighter at the top
    // to 6% darker at the bottom. Popups are always filled flat.
    if (Program().style >= 2 && !m_popup) {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, base.lighter(108));
        gradient.setColorAt(1, base.darker(106));
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), base);
    }
    // The background picture is tiled over the fill, so any transparent parts let the colour show
    // through.
    if (!m_background.isNull()) painter.drawTiledPixmap(rect(), m_background);
    if (m_popup) {
        // The picture column is the image width plus 10 wide, inset 2 pixels, and filled with the
        // Button colour. A one-pixel Dark frame is then drawn around the whole popup.
        const int iconColumn = ImageSize().width() + 10;
        painter.fillRect(QRect(2, 2, iconColumn, height() - 4), pal.color(QPalette::Button));
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The loop index is passed along so that each item can be compared with m_hot, m_pressed and
    // m_menuOpen.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].hidden) PaintItem(painter, m_items[i], int(i));
}

// How a button looks now: its state and the picture and colours it is drawn with.
struct CommandBar::ItemLook {
    bool enabled;
    bool hot;
    bool pressed;
    bool checked;
    bool chevronMark;  // a chevron entry of a toolbar's button that the toolbar shows
    QPixmap icon;
    QColor text;
    QColor highlight;
};

void CommandBar::PaintItem(QPainter& painter, const Item& item, int index) const {
    const CommandButtonRecord* b = item.button;
    // Separators and panels return before any highlight is drawn.
    if (b->style == Separator) return PaintSeparator(painter, item.rect);
    if (b->style == Panel) return;  // the panel's control draws itself

    const QPalette& pal = palette();
    // A drop-down never takes the focus, so it never counts as active itself; it is part of the
    // window it opened from, and shows that window's active colours (some styles grey the text of
    // an inactive window).
    const QPalette::ColorGroup group = m_popup ? QPalette::Active : pal.currentColorGroup();
    // A disabled button is never drawn pressed, and on a bar never hot either.
    const bool enabled = b->enabled && m_enabled;
    // A popup row is hot whenever it is m_hot, enabled or not. The item whose menu is open is
    // drawn pressed. A checked flag counts only for Check and option styles, so other styles never
    // show a mark.
    ItemLook look{
        enabled,
        index == m_hot && (enabled || m_popup),
        enabled && (index == m_pressed || index == m_menuOpen),
        b->checked && (b->style == Check || b->style == Option || b->style == OptionAlways),
        IsChevronToolbarEntry(m_bar, b) && b->visible,
        IconFor(b, enabled),
        enabled ? pal.color(group, QPalette::WindowText) : pal.color(QPalette::Disabled, QPalette::WindowText),
        pal.color(group, QPalette::Highlight)};
    PaintHighlight(painter, item.rect, look);
    if (m_popup)
        PaintPopupRow(painter, item, look);
    else
        PaintBarButton(painter, item, look);
}

void CommandBar::PaintSeparator(QPainter& painter, const QRect& r) const {
    painter.setPen(palette().color(QPalette::Mid));
    if (m_popup) {
        // In a popup, the separator starts past the picture column, at the image width plus 14,
        // and runs to 2 pixels short of the right edge. A horizontal bar draws a vertical line
        // inset 3 pixels; a vertical bar draws a horizontal one.
        const int left = r.left() + ImageSize().width() + 14;
        painter.drawLine(left, r.center().y(), r.right() - 2, r.center().y());
    } else if (Horizontal()) {
        painter.drawLine(r.center().x(), r.top() + 3, r.center().x(), r.bottom() - 3);
    } else {
        painter.drawLine(r.left() + 3, r.center().y(), r.right() - 3, r.center().y());
    }
}

// The frame or fill of a hot, pressed or checked button.
void CommandBar::PaintHighlight(QPainter& painter, const QRect& r, const ItemLook& look) const {
    // Nothing is drawn unless the item is hot, pressed, or checked on a bar. A checked popup row
    // shows its mark in the picture column instead.
    if (!look.hot && !look.pressed && !(look.checked && !m_popup)) return;
    // With program style 0, a bar draws a one-pixel shade panel, sunken when pressed or checked
    // and raised otherwise.
    if (Program().style == 0 && !m_popup) {
        qDrawShadePanel(&painter, r, palette(), look.pressed || look.checked, 1);
        return;
    }
    QColor fill = look.highlight;
    // The fill alpha is 35 for checked but not hot, 110 for pressed, and 60 otherwise. Example: a
    // hot, checked, unpressed button gets 60.
    fill.setAlpha(look.checked && !look.hot ? 35 : look.pressed ? 110 : 60);
    painter.fillRect(r.adjusted(1, 1, -1, -1), fill);
    painter.setPen(look.highlight);
    painter.drawRect(r.adjusted(1, 1, -2, -2));
}

void CommandBar::PaintArrow(QPainter& painter, QStyle::PrimitiveElement arrow, const QRect& where,
                            const ItemLook& look) const {
    QStyleOption option;
    option.rect = where;
    option.palette = palette();
    // The arrow takes the row's text colour, and a disabled row drops State_Enabled so the style
    // greys it.
    option.palette.setColor(QPalette::ButtonText, look.text);
    option.state = look.enabled ? QStyle::State_Enabled : QStyle::State_None;
    style()->drawPrimitive(arrow, &option, &painter, this);
}

// A row of a drop-down: the picture (or check mark, or colour box) in the picture column, the
// caption, the shortcut on the right, an arrow for a row that opens a menu of its own.
void CommandBar::PaintPopupRow(QPainter& painter, const Item& item, const ItemLook& look) const {
    const CommandButtonRecord* b = item.button;
    const QPalette& pal = palette();
    const QRect r = item.rect;
    const QSize iconSize = ImageSize();
    const QRect iconRect(r.left() + PopupIconLeft, r.top() + (r.height() - iconSize.height()) / 2, iconSize.width(),
                         iconSize.height());
    // A grid cell has an empty caption, no drop-down, and is at most the icon width plus 8 wide.
    // Example: with 16-pixel icons, rows up to 24 wide are drawn as cells.
    if (b->caption.isEmpty() && !b->bar && r.width() <= iconSize.width() + 8) {
        // A grid cell: only the icon.
        const QRect cell(r.left() + (r.width() - iconSize.width()) / 2, r.top() + (r.height() - iconSize.height()) / 2,
                         iconSize.width(), iconSize.height());
        if (!look.icon.isNull())
            painter.drawPixmap(cell, look.icon);
        else if (b->colorBox != OleColors::Default)
            painter.fillRect(cell.adjusted(2, 2, -2, -2), TranslateColor(b->colorBox, pal));
        return;
    }
    // A checked row or a shown chevron entry gets the style's check mark when it has no picture,
    // or a highlight-coloured frame around its picture when it has one. A row with neither a
    // picture nor a mark shows its colour box, if it has one.
    const bool marked = look.checked || look.chevronMark;
    if (marked && look.icon.isNull()) {
        QStyleOption option;
        option.rect = iconRect;
        option.palette = pal;
        option.state = QStyle::State_On | (look.enabled ? QStyle::State_Enabled : QStyle::State_None);
        style()->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &option, &painter, this);
    } else if (!look.icon.isNull()) {
        if (marked) {
            painter.setPen(look.highlight);
            painter.drawRect(iconRect.adjusted(-2, -2, 1, 1));
        }
        painter.drawPixmap(iconRect, look.icon);
    } else if (b->colorBox != OleColors::Default) {
        painter.fillRect(iconRect.adjusted(2, 2, -2, -2), TranslateColor(b->colorBox, pal));
    }
    painter.setPen(look.text);
    // The caption starts past the picture column and the gap, and stops PopupRightMargin short of
    // the row's right edge.
    const int captionLeft = PopupIconLeft + iconSize.width() + PopupCaptionGap;
    const QRect captionRect(r.left() + captionLeft, r.top(), r.width() - captionLeft - PopupRightMargin, r.height());
    painter.drawText(captionRect, Qt::TextShowMnemonic | Qt::AlignVCenter | Qt::AlignLeft, PopupCaption(b));
    const QString shortcut = VirtualKeys::ShortcutText(b->shortcutKey, b->shortcutModifiers);
    // The shortcut is right-aligned. For a row that opens a submenu, the arrow's width is also
    // kept free so the two do not overlap.
    if (!shortcut.isEmpty())
        painter.drawText(r.adjusted(0, 0, -(b->bar ? PopupArrowWidth : 0) - PopupRightMargin, 0),
                         Qt::AlignVCenter | Qt::AlignRight, shortcut);
    // The 8x8 submenu arrow is vertically centred and starts 6 pixels left of the right margin.
    if (b->bar)
        PaintArrow(painter, QStyle::PE_IndicatorArrowRight,
                   QRect(r.right() - PopupRightMargin - 6, r.top() + (r.height() - 8) / 2, 8, 8), look);
}

// A button on a bar: icon (or colour box), caption when asked for, drop-down glyph or part.
void CommandBar::PaintBarButton(QPainter& painter, const Item& item, const ItemLook& look) const {
    const CommandButtonRecord* b = item.button;
    const QRect r = item.rect;
    const QSize iconSize = ImageSize();
    // The main-menu bar never draws a drop-down glyph, even when the button asks for one.
    const bool dropDown = b->bar && b->showDropDownInToolbar && !m_mainMenu;
    QRect content = r.adjusted(5, 3, -5, -3);
    // A split button's content stops 2 pixels left of its drop part. A drop-down button gives up
    // GlyphWidth on the right.
    if (b->style == Split)
        content.setRight(item.dropRect.left() - 2);
    else if (dropDown)
        content.setRight(content.right() - GlyphWidth);
    const bool showCaption = b->showCaptionInToolbar && !b->caption.isEmpty();
    const bool hasIcon = !look.icon.isNull() || b->colorBox != OleColors::Default;
    // m_textPosition 1 puts the caption under the icon; every other value puts it beside the icon.
    const bool captionBelow = m_textPosition == 1;
    QRect iconRect;
    if (hasIcon) {
        // With the caption under it, the icon is centred horizontally at the top of the content.
        // Otherwise it sits at the left, centred vertically.
        if (captionBelow && showCaption)
            iconRect = QRect(content.left() + (content.width() - iconSize.width()) / 2, content.top(), iconSize.width(),
                             iconSize.height());
        else
            iconRect = QRect(content.left(), content.top() + (content.height() - iconSize.height()) / 2,
                             iconSize.width(), iconSize.height());
        if (!look.icon.isNull())
            painter.drawPixmap(iconRect, look.icon);
        else
            painter.fillRect(iconRect.adjusted(2, 2, -2, -2), TranslateColor(b->colorBox, palette()));
    }
    if (showCaption) {
        painter.setPen(look.text);
        QRect captionRect = content;
        // The caption starts 2 pixels under the icon or 5 pixels right of it. It is left-aligned
        // only beside an icon, and centred otherwise.
        if (hasIcon && captionBelow)
            captionRect.setTop(iconRect.bottom() + 2);
        else if (hasIcon)
            captionRect.setLeft(iconRect.right() + 5);
        painter.drawText(
            captionRect,
            Qt::TextShowMnemonic | Qt::AlignVCenter | (hasIcon && !captionBelow ? Qt::AlignLeft : Qt::AlignHCenter),
            ToolbarCaption(b->caption));
    }
    if (b->style != Split && !dropDown) return;
    const QRect glyph =
        b->style == Split ? item.dropRect : QRect(r.right() - GlyphWidth - 2, r.top(), GlyphWidth, r.height());
    // A thin divider in the highlight colour separates a split button's drop part only while the
    // button is hot or pressed.
    if (b->style == Split && (look.hot || look.pressed)) {
        painter.setPen(look.highlight);
        painter.drawLine(glyph.left(), glyph.top() + 2, glyph.left(), glyph.bottom() - 2);
    }
    // The 7x5 arrow is centred on the glyph area.
    PaintArrow(painter, QStyle::PE_IndicatorArrowDown, QRect(glyph.center().x() - 3, glyph.center().y() - 2, 7, 5),
               look);
}
