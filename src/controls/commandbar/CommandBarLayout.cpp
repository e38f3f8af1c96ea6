// SPDX-License-Identifier: GPL-3.0-or-later
// Where the buttons of a bar or the rows of a drop-down menu stand, and how large they are.

#include "controls/VirtualKeys.h"
#include "controls/cImageList.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/commandbar/CommandBarInternal.h"

#include <algorithm>

const cImageList* CommandBar::Images() const {
    // A popup draws its icons from the menu image list, a bar from the toolbar image list.
    return cImageList::FromHandle(m_popup ? m_menuImageList : m_toolbarImageList);
}

QSize CommandBar::ImageSize() const {
    const cImageList* list = Images();
    // Falls back to 16 by 16 when no image list is found, so sizes stay defined.
    return list ? QSize(list->IconSizeX(), list->IconSizeY()) : QSize(16, 16);
}

bool CommandBar::HasPicture(const CommandButtonRecord* button) const {
    const cImageList* list = Images();
    return list && list->HasPicture(button->iconIndex);
}

// The cache of text widths belongs to one font. When m_font changes, the cache is emptied and
// refilled as texts are measured again.
int CommandBar::TextWidth(const QString& text) const {
    if (m_measuredFont != m_font) {
        m_textWidths.clear();
        m_measuredFont = m_font;
    }
    const auto known = m_textWidths.constFind(text);
    if (known != m_textWidths.constEnd()) return *known;
    return *m_textWidths.insert(text, QFontMetrics(m_font).horizontalAdvance(text));
}

QSize CommandBar::ButtonSize(const CommandButtonRecord* button) const {
    const QFontMetrics metrics(m_font);
    const QSize iconSize = ImageSize();
    // The row height fits both icon and text with 6 pixels to spare. For example, a 16-pixel icon
    // and a 13-pixel font give 22.
    const int rowHeight = qMax(iconSize.height() + 6, metrics.height() + 6);
    if (button->style == Separator)
        return Horizontal() ? QSize(SeparatorSize, rowHeight) : QSize(rowHeight, SeparatorSize);
    if (button->style == Panel) return {qMax(button->panelWidth, 8), rowHeight};
    const bool hasIcon = HasPicture(button);
    const bool colorBox = !hasIcon && button->colorBox != OleColors::Default;
    const bool showIcon = hasIcon || colorBox;
    const bool showCaption = button->showCaptionInToolbar && !button->caption.isEmpty();
    const int textWidth = showCaption ? TextWidth(PlainCaption(ToolbarCaption(button->caption))) : 0;
    int width = 0;
    int height = rowHeight;
    // m_textPosition 1 puts the caption under the icon: the width is the wider of the two plus 10,
    // and the height holds both plus 8. Otherwise they sit side by side. A 16-pixel icon and
    // 40-pixel text give 10 + 16 + 4 + 40 = 70. With neither shown, the width is the icon width
    // plus 10.
    if (m_textPosition == 1 && showCaption && showIcon) {
        width = qMax(iconSize.width(), textWidth) + 10;
        height = iconSize.height() + metrics.height() + 8;
    } else {
        width = 10 + (showIcon ? iconSize.width() : 0) + (showIcon && showCaption ? 4 : 0) + textWidth;
        if (!showIcon && !showCaption) width = iconSize.width() + 10;
    }
    // A split button adds its 12-pixel drop part. A button with a sub-bar adds the 10-pixel glyph
    // only outside the main menu and when its flag asks for it.
    if (button->style == Split)
        width += SplitWidth;
    else if (button->bar && button->showDropDownInToolbar && !m_mainMenu)
        width += GlyphWidth;
    return {width, height};
}

void CommandBar::Relayout() {
    // A call made while a layout is already running returns at once.
    if (m_layingOut) return;
    m_layingOut = true;
    // Items are rebuilt from the bar's record on each layout, so changes to the record show up
    // here. A hot index past the new end is dropped.
    m_items.clear();
    if (m_bar)
        for (CommandButtonRecord* button : m_bar->buttons) m_items.push_back({button, {}, {}, false});
    if (m_hot >= int(m_items.size())) m_hot = -1;
    if (m_popup)
        LayoutPopup();
    else
        LayoutBar();
    m_layingOut = false;
    if (m_redraw) update();
}

void CommandBar::LayoutBar() {
    const QFontMetrics metrics(m_font);
    // line is the thickness of a row: the greatest height (or width, on a vertical bar) of any
    // visible button.
    int line = qMax(ImageSize().height() + 6, metrics.height() + 6);
    for (const Item& item : m_items)
        if (item.button->visible)
            line = qMax(line, Horizontal() ? ButtonSize(item.button).height() : ButtonSize(item.button).width());

    const bool horizontal = Horizontal();
    const int limit = horizontal ? width() : height();
    int along = 0;   // position along the bar
    int across = 0;  // which row (or column), in pixels
    int ideal = 0;
    bool full = false;  // a bar that is not a menu bar hides what does not fit, from the last
    for (Item& item : m_items) {
        if (!item.button->visible) {
            item.hidden = true;
            continue;
        }
        const QSize size = ButtonSize(item.button);
        const int length = horizontal ? size.width() : size.height();
        // ideal sums every visible button, including those hidden for lack of room.
        ideal += length;
        // A main menu wraps to a new row when a button would cross the limit. Any other bar hides
        // that button and, through full, every later one, even smaller ones. With a 100-pixel bar
        // and three 40-pixel buttons, the third starts at 80 and overflows. A limit of 0 wraps and
        // hides nothing.
        if (m_mainMenu && along > 0 && along + length > limit && limit > 0) {
            along = 0;
            across += line;
        }
        if (!m_mainMenu && (full || (limit > 0 && along + length > limit))) {
            full = true;
            item.hidden = true;
            continue;
        }
        item.hidden = false;
        item.rect = horizontal ? QRect(along, across, length, line) : QRect(across, along, line, length);
        if (item.button->style == Split)
            item.dropRect = horizontal ? QRect(item.rect.right() - SplitWidth + 1, item.rect.top(), SplitWidth, line)
                                       : QRect(item.rect.left(), item.rect.bottom() - SplitWidth + 1, line, SplitWidth);
        else
            item.dropRect = QRect();
        if (item.button->style == Panel && item.button->panelControl) {
            item.button->panelControl->setParent(this);
            // The panel's control is reparented to the bar and placed 2 pixels inside its slot.
            item.button->panelControl->setGeometry(item.rect.adjusted(2, 2, -2, -2));
            item.button->panelControl->show();
        }
        along += length;
    }
    m_idealSize = ideal;
    // The bar's thickness is set to cover every wrapped row, across plus one line.
    const int needed = across + line;
    if (horizontal && height() != needed)
        resize(width(), needed);
    else if (!horizontal && width() != needed)
        resize(needed, height());
}

QString CommandBar::PopupCaption(const CommandButtonRecord* b) const {
    // The chevron's entry for the bar names the toolbar it belongs to.
    if (b->key.compare(QLatin1String("CHEVRON:ADDORREMOVEBAR"), Qt::CaseInsensitive) == 0 && Program().source &&
        Program().source->m_bar)
        return Program().source->m_bar->title;
    return b->caption;
}

void CommandBar::LayoutPopup() {
    // Measured as painted: the painter's font on this widget.
    const QFontMetrics metrics(m_font, this);
    const QSize iconSize = ImageSize();
    const int rowHeight = qMax(iconSize.height() + 6, metrics.height() + 6);
    int captionWidth = 0;
    int shortcutWidth = 0;
    bool arrows = false;
    for (const Item& item : m_items) {
        const CommandButtonRecord* b = item.button;
        if (!b->visible || b->style == Separator) continue;
        // Captions and shortcuts are measured over visible, non-separator rows, so all rows share
        // one caption column and one shortcut column.
        captionWidth = qMax(captionWidth, metrics.horizontalAdvance(PlainCaption(PopupCaption(b))));
        shortcutWidth = qMax(
            shortcutWidth, metrics.horizontalAdvance(VirtualKeys::ShortcutText(b->shortcutKey, b->shortcutModifiers)));
        arrows = arrows || b->bar;
    }
    // For example, a 16-pixel icon, 80-pixel captions, 40-pixel shortcuts and a submenu arrow give
    // 5 + 16 + 11 + 80 + 24 + 40 + 18 + 10 = 204. The shortcut gap is counted only when some
    // shortcut has width.
    const int rowWidth = PopupIconLeft + iconSize.width() + PopupCaptionGap + captionWidth +
                         (shortcutWidth ? PopupShortcutGap + shortcutWidth : 0) + (arrows ? PopupArrowWidth : 0) +
                         PopupRightMargin;
    // Three or more buttons in a row without captions form a grid of up to 8 per row.
    std::vector<bool> inGrid(m_items.size(), false);
    for (size_t i = 0; i < m_items.size();) {
        size_t j = i;
        // A run ends at a hidden button, a separator or a caption. Runs of fewer than 3 stay
        // ordinary rows.
        while (j < m_items.size() && m_items[j].button->visible && m_items[j].button->style != Separator &&
               m_items[j].button->caption.isEmpty())
            ++j;
        if (j - i >= 3)
            for (size_t k = i; k < j; ++k) inGrid[k] = true;
        // When no run started at i, it steps by one; otherwise it jumps past the run.
        i = j == i ? i + 1 : j;
    }
    const int cell = iconSize.width() + 8;
    // With a grid, the menu is at least 8 cells wide. A 16-pixel icon gives 24-pixel cells and 8 *
    // 24 + 4 = 196.
    int width = qMax(rowWidth, 8 * cell + 4);
    if (std::find(inGrid.begin(), inGrid.end(), true) == inGrid.end()) width = rowWidth;
    int y = 2;
    int gridColumn = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        item.dropRect = QRect();
        if (!item.button->visible) {
            item.hidden = true;
            continue;
        }
        item.hidden = false;
        if (inGrid[i]) {
            if (gridColumn == 8) {
                gridColumn = 0;
                y += cell;
            }
            item.rect = QRect(2 + gridColumn * cell, y, cell, cell);
            ++gridColumn;
            // At the end of a run, y moves below its last row of cells, and the next grid run
            // starts again at column 0.
            if (i + 1 >= m_items.size() || !inGrid[i + 1]) {
                y += cell;
                gridColumn = 0;
            }
            continue;
        }
        const int height = item.button->style == Separator ? PopupSeparatorHeight : rowHeight;
        item.rect = QRect(2, y, width, height);
        y += height;
    }
    m_idealSize = y + 2;
    // The popup adds 2 pixels on each side: rows start at x 2 and y 2.
    const QSize size(width + 4, y + 2);
    if (this->size() != size) resize(size);
}
