// SPDX-License-Identifier: GPL-3.0-or-later
// Every keyboard rule of the command bars: access keys, Alt alone, the arrows in menu mode, and
// shortcuts.

#include "controls/VirtualKeys.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/commandbar/CommandBarInternal.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>
#include <set>

// Walks the caption once, copying every character except the "&" that marks the next one. For
// "&&Save &As", the first "&" makes the second a plain "&" that is not an access key. Then "Save "
// is copied, and "&A" gives the access key 'A', so plain is "&Save As". Only the first marked
// character counts; later ones are kept as text. For "Ab&", the trailing "&" is dropped and plain
// is "Ab" with no access key.
CaptionParts ParseCaption(const QString& caption) {
    CaptionParts parts;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            parts.plain += caption.at(i);
            continue;
        }
        if (i + 1 == caption.size()) break;  // a lone "&" at the end shows nothing
        const QChar marked = caption.at(++i);
        if (marked != u'&' && parts.access.isNull()) parts.access = marked;
        parts.plain += marked;
    }
    return parts;
}

// Returns the next row that is shown, visible and not a separator, going in direction step and
// wrapping around. A negative from starts at row 0 (step 1) or at the last row (step -1). With 5
// rows, from 4 and step 1, the first row tried is 0. The loop makes at most count tries, so each
// row is tested once. It returns -1 on an empty bar or when no row qualifies.
int CommandBar::NextRow(int from, int step) const {
    const int count = int(m_items.size());
    if (count == 0) return -1;
    int index = from;
    for (int tries = 0; tries < count; ++tries) {
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        const CommandButtonRecord* b = m_items[size_t(index)].button;
        if (!m_items[size_t(index)].hidden && b->visible && b->style != Separator) return index;
    }
    return -1;
}

int CommandBar::FirstRow() const { return NextRow(-1, 1); }

// Picks the first selectable row in bar order whose caption's access key matches key after case
// folding, so 'a' finds "&Apple". If two captions share a key, the later one cannot be reached
// this way.
int CommandBar::ItemWithAccessKey(QChar key) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const CommandButtonRecord* b = m_items[i].button;
        if (m_items[i].hidden || !b->visible || b->style == Separator) continue;
        const QChar access = AccessKey(b->caption);
        if (!access.isNull() && access.toCaseFolded() == key.toCaseFolded()) return int(i);
    }
    return -1;
}

void CommandBar::ActivateAccessKey(QChar character) {
    // Returns early for a null or non-alphanumeric character, such as the null QChar that
    // HandleMenuKey passes for arrow-like keys without text.
    if (!character.isLetterOrNumber()) return;
    const int index = ItemWithAccessKey(character);
    if (index < 0) return;
    SetHot(index);
    ActivateItem(index);
}

// Every path returns true, so while a menu is being tracked, every key is consumed here. The
// character comes from the event text, or else from a key code in the 0..Z range.
bool CommandBar::HandleMenuKey(int key, const QString& text) {
    CommandBarProgram& program = Program();
    const QChar character = !text.isEmpty()                          ? text.at(0)
                            : (key >= Qt::Key_0 && key <= Qt::Key_Z) ? QChar(key)
                                                                     : QChar();
    if (m_popup) {
        const int level = program.LevelOf(this);
        CommandBar* bar = program.source;
        switch (key) {
            case Qt::Key_Down: SetHot(NextRow(m_hot, 1)); return true;
            case Qt::Key_Up: SetHot(NextRow(m_hot, -1)); return true;
            case Qt::Key_Home: SetHot(NextRow(-1, 1)); return true;
            case Qt::Key_End: SetHot(NextRow(-1, -1)); return true;
            case Qt::Key_Right:
                // Right opens the hot row's submenu when it has one and is enabled. Otherwise,
                // when the tracked top bar is not a popup and has a menu open, it closes all menus
                // and opens the next top-level menu, wrapping with NextRow.
                if (m_hot >= 0 && m_items[size_t(m_hot)].button->bar && m_items[size_t(m_hot)].button->enabled) {
                    OpenMenu(m_hot, true);
                } else if (bar && !bar->m_popup && bar->m_menuOpen >= 0) {
                    const int next = bar->NextRow(bar->m_menuOpen, 1);
                    program.CloseMenus(0, true);
                    bar->SetHot(next);
                    bar->OpenMenu(next, true);
                }
                return true;
            case Qt::Key_Left:
                // Left inside a submenu (level above 0) closes from that level. Inside a
                // first-level menu, it moves to the previous top-level menu the same way Right
                // moves to the next.
                if (level > 0) {
                    program.CloseMenus(size_t(level));
                } else if (bar && !bar->m_popup && bar->m_menuOpen >= 0) {
                    const int previous = bar->NextRow(bar->m_menuOpen, -1);
                    program.CloseMenus(0, true);
                    bar->SetHot(previous);
                    bar->OpenMenu(previous, true);
                }
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (m_hot >= 0) ActivateItem(m_hot);
                return true;
            case Qt::Key_Escape: program.CloseMenus(size_t(qMax(level, 0))); return true;
            default: ActivateAccessKey(character); return true;
        }
    }
    // The menu bar, highlighted for the keyboard. A vertical bar turns the arrows a quarter.
    int k = key;
    if (!Horizontal()) {
        switch (key) {
            case Qt::Key_Down: k = Qt::Key_Right; break;
            case Qt::Key_Up: k = Qt::Key_Left; break;
            case Qt::Key_Right: k = Qt::Key_Down; break;
            case Qt::Key_Left: k = Qt::Key_Up; break;
            default: break;
        }
    }
    switch (k) {
        case Qt::Key_Left: SetHot(NextRow(m_hot, -1)); return true;
        case Qt::Key_Right: SetHot(NextRow(m_hot, 1)); return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            // Up and Down only act on a row that has a submenu, opening it. A plain button on the
            // bar is left alone.
            if (m_hot >= 0 && m_items[size_t(m_hot)].button->bar) ActivateItem(m_hot);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_hot >= 0) ActivateItem(m_hot);
            return true;
        case Qt::Key_Escape: program.EndMenuMode(); return true;
        default: ActivateAccessKey(character); return true;
    }
}

// A press of Alt alone only records that it may turn into menu mode on release. It returns false
// so the key still goes on, and an auto-repeat does not count. Pressing Alt while in menu mode
// leaves it.
bool CommandBarProgram::HandleKeyPress(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Alt) {
        if (menuMode) {
            EndMenuMode();
            m_altAlone = false;
            return true;
        }
        m_altAlone = !event->isAutoRepeat();
        return false;
    }
    // Any other key cancels the pending Alt, so releasing Alt after Alt+X does not enter menu
    // mode.
    m_altAlone = false;
    if (menuMode && tracked) return tracked->HandleMenuKey(key, event->text());

    const int modifiers = VirtualKeys::ModifierState(event->modifiers(), key);
    if (modifiers & VirtualKeys::Alt) {
        if (CommandBar* menu = MainMenuOf(QApplication::activeWindow())) {
            const QChar access = key >= Qt::Key_0 && key <= Qt::Key_Z ? QChar(key) : QChar();
            const int index = access.isNull() ? -1 : menu->ItemWithAccessKey(access);
            // When the active window has a main menu but no item answers the Alt key, this returns
            // false without trying shortcuts. TryShortcut is reached only when there is no main
            // menu or Alt is not held.
            if (index < 0) return false;
            menuMode = true;
            source = menu;
            tracked = menu;
            menu->SetHot(index);
            menu->ActivateItem(index);
            return true;
        }
    }
    return TryShortcut(VirtualKeys::FromQtKey(key), modifiers);
}

// On releasing an Alt that was pressed with no other key, it enters menu mode on the active
// window's main menu. Only the first selectable row is highlighted; no menu is opened. Auto-repeat
// releases are ignored.
bool CommandBarProgram::HandleKeyRelease(QKeyEvent* event) {
    if (event->key() != Qt::Key_Alt || event->isAutoRepeat()) return false;
    const bool alone = m_altAlone;
    m_altAlone = false;
    if (!alone || menuMode) return false;
    CommandBar* menu = MainMenuOf(QApplication::activeWindow());
    if (!menu) return false;
    const int first = menu->FirstRow();
    if (first < 0) return false;
    menuMode = true;
    source = menu;
    tracked = menu;
    menu->SetHot(first);
    return true;
}

namespace {

// A depth-first search through bar's buttons and their sub-bars. seen skips a bar already visited,
// so cyclic or shared bars end the walk instead of recursing forever.
bool Reaches(const CommandBarRecord* bar, const CommandButtonRecord* button, std::set<const CommandBarRecord*>& seen) {
    if (!bar || !seen.insert(bar).second) return false;
    for (const CommandButtonRecord* held : bar->buttons)
        if (held == button || Reaches(held->bar, button, seen)) return true;
    return false;
}

}  // namespace

CommandBar* CommandBarProgram::InstanceShowing(const CommandButtonRecord* button, const QWidget* form) const {
    // The instance that first showed it on the form keeps it while it still does; a bar that
    // was detached or removed since shows nothing, and another instance may take over.
    auto Shows = [button](const CommandBar* instance) {
        std::set<const CommandBarRecord*> seen;
        return instance && Reaches(instance->m_bar, button, seen);
    };
    // Prefers the instance recorded in shownOn for this form, as long as its bar still reaches the
    // button. Otherwise it takes the first live instance on the form whose bar does; a null
    // instance never qualifies.
    CommandBar* first = button->shownOn.value(const_cast<QWidget*>(form));
    if (Shows(first)) return first;
    for (const QPointer<CommandBar>& instance : instances)
        if (instance && instance->Form() == form && Shows(instance)) return instance;
    return nullptr;
}

bool CommandBarProgram::TryShortcut(int virtualKey, int modifiers) {
    QWidget* foreground = QApplication::activeWindow();
    if (!foreground || !foreground->isEnabled() || foreground->isMinimized() || virtualKey == 0) return false;
    // Checks the button itself first, then descends into its sub-bar, skipping disabled inner
    // buttons. Depth is capped at 16 levels. The first match in depth-first order wins.
    std::function<CommandButtonRecord*(CommandButtonRecord*, int)> match = [&](CommandButtonRecord* button,
                                                                               int depth) -> CommandButtonRecord* {
        if (button->shortcutKey == virtualKey && button->shortcutModifiers == modifiers) return button;
        if (!button->bar || depth > 16) return nullptr;
        for (CommandButtonRecord* inner : button->bar->buttons)
            if (inner->enabled)
                if (CommandButtonRecord* found = match(inner, depth + 1)) return found;
        return nullptr;
    };
    // Loops over a vector of the record pointers built before the loop starts. The first enabled
    // button, in the order of buttons, that a bar on the active window shows and whose tree holds
    // the shortcut wins.
    for (const auto& button : std::vector<CommandButtonRecord*>([this] {
             std::vector<CommandButtonRecord*> all;
             for (const auto& b : buttons) all.push_back(b.get());
             return all;
         }())) {
        if (!button->enabled) continue;
        CommandBar* instance = InstanceShowing(button, foreground);
        if (!instance) continue;
        CommandButtonRecord* found = match(button, 0);
        if (!found) continue;
        // A match sitting directly on the instance's own bar is chosen as if clicked. A match
        // deeper in a sub-bar only emits ButtonClick with a handle to it.
        const bool onItsBar =
            instance->m_bar && std::find(instance->m_bar->buttons.begin(), instance->m_bar->buttons.end(), found) !=
                                   instance->m_bar->buttons.end();
        if (onItsBar)
            instance->ChooseButton(found);
        else
            emit instance->ButtonClick(cButton(instance, found->key));
        return true;
    }
    return false;
}
