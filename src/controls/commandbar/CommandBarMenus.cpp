// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a button, and opening drop-down menus where they fit on the screen.

#include "controls/cImageList.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/commandbar/CommandBarInternal.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Whether choosing a button does anything: a panel only on a vertical bar, shown as its picture.
bool Choosable(const CommandButtonRecord* button, bool verticalBar, bool hasIcon) {
    if (button->style == CommandBar::Separator || !button->enabled || !button->visible || button->locked) return false;
    if (button->style == CommandBar::Panel) return verticalBar && hasIcon;
    return true;
}

}  // namespace

void CommandBar::Choose(int index) {
    if (index < 0 || size_t(index) >= m_items.size()) return;
    ChooseButton(m_items[size_t(index)].button);
}

bool CommandBar::IsOption(const CommandButtonRecord* button) {
    return button->style == Option || button->style == OptionAlways;
}

std::vector<CommandButtonRecord*> CommandBar::OptionGroup(const CommandBarRecord* bar,
                                                          const CommandButtonRecord* button) {
    // The option buttons between the nearest separators around it; other buttons of the run
    // (a check button, say) are not of the group.
    std::vector<CommandButtonRecord*> group;
    const auto at = std::find(bar->buttons.begin(), bar->buttons.end(), button);
    if (at == bar->buttons.end()) return group;
    auto begin = at, end = at;
    while (begin != bar->buttons.begin() && (*(begin - 1))->style != Separator) --begin;
    while (end != bar->buttons.end() && (*end)->style != Separator) ++end;
    for (auto it = begin; it != end; ++it)
        if (IsOption(*it)) group.push_back(*it);
    return group;
}

void CommandBar::CheckOption(CommandButtonRecord* button) {
    for (CommandBarRecord* bar : button->bars)
        for (CommandButtonRecord* other : OptionGroup(bar, button)) other->checked = false;
    button->checked = true;
}

void CommandBar::ChooseButton(CommandButtonRecord* button) {
    if (!Choosable(button, !Horizontal(), HasPicture(button))) return;
    CommandBarProgram& program = Program();
    const QString key = button->key;
    // The key is copied here, before any menu closes, and the ButtonClick at the end carries this
    // copy.
    CommandBarRecord* bar = m_bar;  // closing the menus takes it from a popup
    // A toolbar button listed in the chevron menu is shown or hidden.
    const bool chevronEntry = IsChevronToolbarEntry(bar, button);
    // This is worked out before menu mode can end, because closing menus resets m_menuOpen on the
    // opener. A button whose own drop-down is open changes no state and emits no click.
    const bool ownMenuOpen =
        m_menuOpen >= 0 && size_t(m_menuOpen) < m_items.size() && m_items[size_t(m_menuOpen)].button == button;
    // Choosing a plain command ends menu mode and closes every open menu. A button that has a
    // drop-down bar leaves menu mode as it is.
    if (program.menuMode && !button->bar) program.EndMenuMode();
    // A chevron entry returns before any check or option handling, so choosing it emits no
    // ButtonClick.
    if (chevronEntry) {
        button->visible = !button->visible;
        program.ButtonChanged(button);
        return;
    }
    // ButtonChanged lays out again every bar that holds the button, so the new check mark shows
    // wherever the button appears.
    if (button->style == Check) {
        button->checked = !button->checked;
        program.ButtonChanged(button);
    } else if (IsOption(button)) {
        CheckOption(button);
        program.ButtonChanged(button);
    }
    if (ownMenuOpen) return;
    emit ButtonClick(cButton(this, key));
}

namespace {

// The corner a drop-down menu wants before it is fitted onto the screen.
QPoint Wanted(PopupOpening opening, const QRect& opener) {
    // Example: an opener at (10,20) sized 30x22 has bottom() 41, so BelowBar wants (10,42).
    // LeftOfBar starts at the opener's corner and is moved left later in PlacePopup.
    switch (opening) {
        case PopupOpening::BelowBar: return {opener.left(), opener.bottom() + 1};
        case PopupOpening::RightOfBar:
        case PopupOpening::BesideMenu: return {opener.right() + 1, opener.top()};
        case PopupOpening::LeftOfBar:
        case PopupOpening::AtPoint: return opener.topLeft();
    }
    // This is reached only for a value outside the listed cases.
    return opener.topLeft();
}

}  // namespace

QPoint PlacePopup(PopupOpening opening, const QRect& opener, const QSize& size, const QRect& area) {
    QPoint place = Wanted(opening, opener);
    switch (opening) {
        case PopupOpening::BelowBar:
            // A menu that would run past the bottom of the area flips so that it ends just above
            // the opener. Example: the area bottom is 767, the opener spans 740..761 and the menu
            // is 200 high. It wants y 762, and 962 > 768, so y becomes 540.
            if (place.y() + size.height() > area.bottom() + 1) place.setY(opener.top() - size.height());
            break;
        case PopupOpening::BesideMenu:
            // A submenu that would pass the right edge flips so that its right edge meets the
            // opener's left edge. With BesideMenu the opener is the whole parent menu, so the
            // submenu never covers it.
            if (place.x() + size.width() > area.right() + 1) place.setX(opener.left() - size.width());
            break;
        // LeftOfBar always sits with its right edge against the opener's left edge; there is no
        // flip to the right.
        case PopupOpening::LeftOfBar: place.setX(opener.left() - size.width()); break;
        case PopupOpening::RightOfBar:
        case PopupOpening::AtPoint: break;
    }
    // The last step clamps the menu into the area. qMax keeps the upper bound from falling below
    // the lower one, so a menu wider or taller than the area sticks to the left or top edge.
    // Example: the area spans x 0..1023 and the menu is 300 wide. A wanted x of 900 becomes 724.
    place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() + 1 - size.width())));
    place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() + 1 - size.height())));
    return place;
}

bool CommandBar::OpenMenu(int index, bool fromKeyboard) {
    if (index < 0 || size_t(index) >= m_items.size()) return false;
    CommandButtonRecord* button = m_items[size_t(index)].button;
    // Only an enabled, visible button that has a drop-down bar opens anything; every other button
    // returns false without touching open menus.
    if (!button->bar || !button->enabled || !button->visible) return false;
    CommandBarProgram& program = Program();
    // Inside a popup, only the menus deeper than this one close, so the chain leading here stays
    // open. On a bar, every menu closes, but keepTracking keeps menu mode going with this bar as
    // source.
    if (m_popup) {
        const int level = program.LevelOf(this);
        if (level >= 0) program.CloseMenus(size_t(level) + 1);
    } else if (!program.stack.empty()) {
        program.CloseMenus(0, true);
    }
    const QRect item = m_items[size_t(index)].rect;
    QRect opener(mapToGlobal(item.topLeft()), item.size());
    PopupOpening opening = PopupOpening::RightOfBar;
    if (m_popup) {
        // A submenu opens beside the whole menu, level with its row.
        opening = PopupOpening::BesideMenu;
        // The opener is widened to the popup's full width, so the submenu flips to the far side of
        // the whole menu rather than over it.
        opener.setLeft(mapToGlobal(QPoint(0, 0)).x());
        opener.setRight(mapToGlobal(QPoint(width(), 0)).x() - 1);
    } else if (Horizontal()) {
        opening = PopupOpening::BelowBar;
    } else if (m_orientation == 2) {
        opening = PopupOpening::LeftOfBar;
    }
    return OpenPopup(button->bar, opening, opener, index, fromKeyboard);
}

bool CommandBar::OpenPopup(CommandBarRecord* bar, PopupOpening opening, const QRect& opener, int openerItem,
                           bool fromKeyboard) {
    CommandBarProgram& program = Program();
    CommandBar* popup = program.TakePopupInstance();
    // If no popup instance can be had, nothing opens and BeforeShowMenu is not emitted.
    if (!popup) return false;
    emit BeforeShowMenu(cCommandBar(this, bar->key));

    // The popup becomes a frameless, topmost tool window that is never activated. It takes this
    // bar's font and image lists and is attached to the bar record. It is laid out before placing
    // so that its size is known.
    popup->m_popup = true;
    popup->m_orientation = 0;
    popup->m_enabled = true;
    popup->m_font = m_font;
    popup->QWidget::setFont(m_font);
    popup->m_toolbarImageList = m_toolbarImageList;
    popup->m_menuImageList = m_menuImageList;
    popup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    popup->Detach();
    popup->Attach(bar);
    popup->Relayout();

    // Kept inside the work area of its monitor.
    QScreen* screen = QGuiApplication::screenAt(Wanted(opening, opener));
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Without any screen, the area is the popup's own rectangle at the wanted corner, so the
    // clamping leaves it where it wants to be.
    const QRect area = screen ? screen->availableGeometry() : QRect(Wanted(opening, opener), popup->size());
    const QPoint place = PlacePopup(opening, opener, popup->size(), area);

    program.stack.push_back({popup, this, openerItem});
    program.menuMode = true;
    // Only a bar, never a popup, becomes the source: when there is none yet, or when this is the
    // first open menu.
    if (!m_popup && (!program.source || program.stack.size() == 1)) program.source = this;
    program.tracked = popup;
    // m_menuOpen draws the opener item pressed, and on a bar the item is also made hot. Opened
    // from the keyboard, the popup starts with its first row hot; opened by mouse, no row is hot.
    if (openerItem >= 0) m_menuOpen = openerItem;
    if (!m_popup && openerItem >= 0) m_hot = openerItem;
    popup->m_hot = fromKeyboard ? popup->FirstRow() : -1;
    popup->move(place);
    popup->show();
    popup->raise();
    update();
    return true;
}

void CommandBar::ShowPopupMenu(int x, int y, const cCommandBar& bar) {
    CommandBarRecord* record = bar.Find();
    // Every menu closes first, which ends menu mode. This instance then becomes the source before
    // OpenPopup turns menu mode on again. The opener is an empty rectangle at (x,y), so AtPoint
    // puts the top-left corner there before clamping.
    Program().CloseMenus();
    Program().source = this;
    OpenPopup(record, PopupOpening::AtPoint, QRect(QPoint(x, y), QSize()), -1, false);
}

void CommandBar::ActivateItem(int index) {
    if (index < 0 || size_t(index) >= m_items.size()) return;
    CommandButtonRecord* button = m_items[size_t(index)].button;
    // A button with a drop-down opens it with its first row hot. A disabled one does nothing and
    // is never chosen. Every other button is chosen as if clicked.
    if (button->bar) {
        if (button->enabled) OpenMenu(index, true);
        return;
    }
    ChooseButton(button);
}
