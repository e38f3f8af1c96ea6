// Drawing a bar and the rows of a drop-down menu.

#include "controls/commandbar/CommandBar.h"
#include "controls/commandbar/CommandBarInternal.h"
#include "controls/SystemColors.h"
#include "controls/VirtualKeys.h"
#include "controls/cImageList.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

QPixmap CommandBar::IconFor(const CommandButtonRecord* button, bool enabled) const {
    if (button->iconIndex < 0) return {};
    const cImageList* list = Images();
    if (!list) return {};
    const QPixmap picture = list->ItemPicture(button->iconIndex);
    return enabled ? picture : cImageList::DisabledPicture(picture, this);
}


void CommandBar::paintEvent(QPaintEvent*) {
    if (!m_redraw) return;
    QPainter painter(this);
    painter.setFont(m_font);
    const QPalette& pal = palette();
    QColor base = m_popup ? pal.color(QPalette::Base) : pal.color(QPalette::Window);
    if (m_useStyleColor && m_styleColor.isValid()) base = m_styleColor;
    if (m_customColor.isValid()) base = m_customColor;
    if (Program().style >= 2 && !m_popup) {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, base.lighter(108));
        gradient.setColorAt(1, base.darker(106));
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), base);
    }
    if (!m_background.isNull()) painter.drawTiledPixmap(rect(), m_background);
    if (m_popup) {
        const int iconColumn = ImageSize().width() + 10;
        painter.fillRect(QRect(2, 2, iconColumn, height() - 4), pal.color(QPalette::Button));
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].hidden) PaintItem(painter, m_items[i], int(i));
}

void CommandBar::PaintItem(QPainter& painter, const Item& item, int index) const {
    const CommandButtonRecord* b = item.button;
    const QPalette& pal = palette();
    const QRect r = item.rect;
    if (b->style == Separator) {
        painter.setPen(pal.color(QPalette::Mid));
        if (m_popup) {
            const int left = r.left() + ImageSize().width() + 14;
            painter.drawLine(left, r.center().y(), r.right() - 2, r.center().y());
        } else if (Horizontal()) {
            painter.drawLine(r.center().x(), r.top() + 3, r.center().x(), r.bottom() - 3);
        } else {
            painter.drawLine(r.left() + 3, r.center().y(), r.right() - 3, r.center().y());
        }
        return;
    }
    if (b->style == Panel) return;  // the panel's control draws itself

    // A disabled button is never drawn pressed, and on a bar never hot either.
    const bool usable = b->enabled && m_enabled;
    const bool hot = index == m_hot && (usable || m_popup);
    const bool pressed = usable && (index == m_pressed || index == m_menuOpen);
    const bool checked = b->checked && (b->style == Check || b->style == Option || b->style == OptionAlways);
    // Chevron entries for the buttons of a toolbar show whether each one is visible.
    const bool chevronMark = IsChevronToolbarEntry(m_bar, b) && b->visible;
    const QColor highlight = pal.color(QPalette::Highlight);
    QColor hotFill = highlight;
    hotFill.setAlpha(pressed ? 110 : 60);
    if (hot || pressed || (checked && !m_popup)) {
        if (Program().style == 0 && !m_popup) {
            qDrawShadePanel(&painter, r, pal, pressed || checked, 1);
        } else {
            painter.fillRect(r.adjusted(1, 1, -1, -1), checked && !hot ? QColor(highlight.red(), highlight.green(), highlight.blue(), 35) : hotFill);
            painter.setPen(highlight);
            painter.drawRect(r.adjusted(1, 1, -2, -2));
        }
    }

    const bool enabled = b->enabled && m_enabled;
    const QPixmap icon = IconFor(b, enabled);
    const QSize iconSize = ImageSize();
    const QColor text = enabled ? pal.color(QPalette::WindowText) : pal.color(QPalette::Disabled, QPalette::WindowText);
    const int flags = Qt::TextShowMnemonic | Qt::AlignVCenter;

    if (m_popup) {
        const QRect iconRect(r.left() + PopupIconLeft, r.top() + (r.height() - iconSize.height()) / 2, iconSize.width(),
                             iconSize.height());
        if (b->caption.isEmpty() && !b->bar && r.width() <= iconSize.width() + 8) {
            // A grid cell: only the icon.
            const QRect cell(r.left() + (r.width() - iconSize.width()) / 2, r.top() + (r.height() - iconSize.height()) / 2,
                             iconSize.width(), iconSize.height());
            if (!icon.isNull()) painter.drawPixmap(cell, icon);
            else if (b->colorBox != OleColors::Default) painter.fillRect(cell.adjusted(2, 2, -2, -2), TranslateColor(b->colorBox, pal));
            return;
        }
        if ((checked || chevronMark) && icon.isNull()) {
            QStyleOption option;
            option.rect = iconRect;
            option.palette = pal;
            option.state = QStyle::State_On | (enabled ? QStyle::State_Enabled : QStyle::State_None);
            style()->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &option, &painter, this);
        } else if (!icon.isNull()) {
            if (checked || chevronMark) {
                painter.setPen(highlight);
                painter.drawRect(iconRect.adjusted(-2, -2, 1, 1));
            }
            painter.drawPixmap(iconRect, icon);
        } else if (b->colorBox != OleColors::Default) {
            painter.fillRect(iconRect.adjusted(2, 2, -2, -2), TranslateColor(b->colorBox, pal));
        }
        painter.setPen(text);
        const int captionLeft = PopupIconLeft + iconSize.width() + PopupCaptionGap;
        const QRect captionRect(r.left() + captionLeft, r.top(), r.width() - captionLeft - PopupRightMargin, r.height());
        painter.drawText(captionRect, flags | Qt::AlignLeft, PopupCaption(b));
        const QString shortcut = VirtualKeys::ShortcutText(b->shortcutKey, b->shortcutModifiers);
        if (!shortcut.isEmpty())
            painter.drawText(r.adjusted(0, 0, -(b->bar ? PopupArrowWidth : 0) - PopupRightMargin, 0),
                             Qt::AlignVCenter | Qt::AlignRight, shortcut);
        if (b->bar) {
            QStyleOption option;
            option.rect = QRect(r.right() - PopupRightMargin - 6, r.top() + (r.height() - 8) / 2, 8, 8);
            option.palette = pal;
            option.palette.setColor(QPalette::ButtonText, text);
            option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
            style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &option, &painter, this);
        }
        return;
    }

    // A button on a bar: icon (or colour box), caption when asked for, drop-down glyph or part.
    QRect content = r.adjusted(5, 3, -5, -3);
    if (b->style == Split) content.setRight(item.dropRect.left() - 2);
    else if (b->bar && b->showDropDownInToolbar && !m_mainMenu) content.setRight(content.right() - GlyphWidth);
    const bool showCaption = b->showCaptionInToolbar && !b->caption.isEmpty();
    const bool hasIcon = !icon.isNull() || b->colorBox != OleColors::Default;
    QRect iconRect;
    if (hasIcon) {
        if (m_textPosition == 1 && showCaption)
            iconRect = QRect(content.left() + (content.width() - iconSize.width()) / 2, content.top(), iconSize.width(), iconSize.height());
        else
            iconRect = QRect(content.left(), content.top() + (content.height() - iconSize.height()) / 2, iconSize.width(), iconSize.height());
        if (!icon.isNull()) painter.drawPixmap(iconRect, icon);
        else painter.fillRect(iconRect.adjusted(2, 2, -2, -2), TranslateColor(b->colorBox, pal));
    }
    if (showCaption) {
        painter.setPen(text);
        QRect captionRect = content;
        if (hasIcon && m_textPosition == 1) captionRect.setTop(iconRect.bottom() + 2);
        else if (hasIcon) captionRect.setLeft(iconRect.right() + 5);
        painter.drawText(captionRect, flags | (hasIcon && m_textPosition != 1 ? Qt::AlignLeft : Qt::AlignHCenter),
                         b->caption);
    }
    if (b->style == Split || (b->bar && b->showDropDownInToolbar && !m_mainMenu)) {
        const QRect glyph = b->style == Split ? item.dropRect : QRect(r.right() - GlyphWidth - 2, r.top(), GlyphWidth, r.height());
        if (b->style == Split && (hot || pressed)) {
            painter.setPen(highlight);
            painter.drawLine(glyph.left(), glyph.top() + 2, glyph.left(), glyph.bottom() - 2);
        }
        QStyleOption option;
        option.rect = QRect(glyph.center().x() - 3, glyph.center().y() - 2, 7, 5);
        option.palette = pal;
        option.palette.setColor(QPalette::ButtonText, text);
        option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
    }
}

