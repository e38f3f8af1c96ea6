// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/commandbar/CommandBarProgram.h"

#include "controls/ControlError.h"
#include "controls/VirtualKeys.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <set>

CommandBarProgram& CommandBarProgram::Get() {
    // One shared object is created on the first call, and every later call returns the same one by
    // reference.
    static CommandBarProgram* program = new CommandBarProgram;
    return *program;
}

CommandBarProgram::CommandBarProgram() {
    MakeChevronEntries();
    // The keyboard of the whole application is watched from the first sited instance on.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // When the application stops being active, all open menus close and menu mode ends.
            if (state != Qt::ApplicationActive && menuMode) CloseMenus();
        });
}

void CommandBarProgram::Join(CommandBar* instance) { instances.push_back(instance); }

void CommandBarProgram::Leave(CommandBar* instance) {
    // Menus close first when the instance is an open popup or the source, so the stack and source
    // never point at it afterwards. The same passes also drop dead pointers from the instance
    // list, the pool and each button's shownOn.
    if (IsOpenPopup(instance) || source == instance) CloseMenus();
    instances.erase(std::remove_if(instances.begin(), instances.end(),
                                   [instance](const QPointer<CommandBar>& i) { return !i || i == instance; }),
                    instances.end());
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [instance](const Pooled& p) { return !p.instance || p.instance == instance; }),
               pool.end());
    for (auto& button : buttons)
        for (auto it = button->shownOn.begin(); it != button->shownOn.end();)
            it = (!it.value() || it.value() == instance) ? button->shownOn.erase(it) : std::next(it);
}

CommandBar* CommandBarProgram::FirstInstance() const {
    for (const QPointer<CommandBar>& instance : instances)
        if (instance) return instance;
    return nullptr;
}

CommandButtonRecord* CommandBarProgram::AddButton(const QString& key) {
    auto record = std::make_unique<CommandButtonRecord>();
    record->key = key;
    CommandButtonRecord* raw = record.get();
    // Keys are stored case-folded so that lookups ignore case. Adding a key that already exists
    // replaces its hash entry, while the older record stays in buttons.
    buttonKeys.insert(Fold(key), raw);
    buttons.push_back(std::move(record));
    return raw;
}

CommandBarRecord* CommandBarProgram::AddBar(const QString& key) {
    auto record = std::make_unique<CommandBarRecord>();
    record->key = key;
    CommandBarRecord* raw = record.get();
    barKeys.insert(Fold(key), raw);
    bars.push_back(std::move(record));
    return raw;
}

void CommandBarProgram::RemoveButton(CommandButtonRecord* button) {
    if (menuMode) CloseMenus();
    // The button is removed from every bar that holds it and each of those bars is laid out again.
    // Only then are the key dropped and the owning pointer erased, which destroys the record.
    for (CommandBarRecord* bar : std::vector<CommandBarRecord*>(button->bars)) {
        bar->buttons.erase(std::remove(bar->buttons.begin(), bar->buttons.end(), button), bar->buttons.end());
        BarChanged(bar);
    }
    buttonKeys.remove(Fold(button->key));
    buttons.erase(std::find_if(buttons.begin(), buttons.end(), [button](const auto& b) { return b.get() == button; }));
}

void CommandBarProgram::RemoveBar(CommandBarRecord* bar) {
    if (menuMode) CloseMenus();
    // Links to the bar are cut from its buttons, from every button that used it as a drop-down,
    // and from every instance that shows it, before the record is destroyed.
    for (CommandButtonRecord* button : bar->buttons)
        button->bars.erase(std::remove(button->bars.begin(), button->bars.end(), bar), button->bars.end());
    bar->buttons.clear();
    for (auto& button : buttons)
        if (button->bar == bar) button->bar = nullptr;
    for (const QPointer<CommandBar>& instance : std::vector<QPointer<CommandBar>>(bar->shownBy))
        if (instance) instance->setToolbar(std::nullopt);
    barKeys.remove(Fold(bar->key));
    bars.erase(std::find_if(bars.begin(), bars.end(), [bar](const auto& b) { return b.get() == bar; }));
}

void CommandBarProgram::ButtonChanged(const CommandButtonRecord* button) {
    for (CommandBarRecord* bar : button->bars) BarChanged(bar);
}

void CommandBarProgram::ButtonRedrawn(const CommandButtonRecord* button) {
    // Only instances that have redraw switched on are repainted, and no layout is done, unlike
    // BarChanged.
    for (CommandBarRecord* bar : button->bars)
        for (const QPointer<CommandBar>& instance : bar->shownBy)
            if (instance && instance->Redraw()) instance->update();
}

void CommandBarProgram::BarChanged(const CommandBarRecord* bar) {
    for (const QPointer<CommandBar>& instance : std::vector<QPointer<CommandBar>>(bar->shownBy))
        if (instance) instance->Relayout();
}

// ---- menus ----

CommandBar* CommandBarProgram::TakePopupInstance() {
    // A free pooled popup is reused first. Otherwise the first live instance is asked through
    // RequestNewInstance to fill in a new one. If there is no instance, or no receiver fills it
    // in, the result is null. A new popup joins the pool already marked in use.
    for (Pooled& pooled : pool)
        if (pooled.instance && !pooled.inUse) {
            pooled.inUse = true;
            return pooled.instance;
        }
    CommandBar* first = FirstInstance();
    if (!first) return nullptr;
    CommandBar* instance = nullptr;
    emit first->RequestNewInstance(instance);
    if (!instance) return nullptr;
    pool.push_back({instance, true});
    return instance;
}

int CommandBarProgram::LevelOf(const CommandBar* popup) const {
    // The level is the index in the stack, where 0 is the menu opened from a bar.
    for (size_t i = 0; i < stack.size(); ++i)
        if (stack[i].popup == popup) return int(i);
    return -1;
}

bool CommandBarProgram::IsOpenPopup(const CommandBar* instance) const { return LevelOf(instance) >= 0; }

bool CommandBarProgram::IgnoresMouse(const CommandBar* instance) const {
    // In menu mode, only the source bar and the open popups react to the mouse.
    return menuMode && instance != source && !IsOpenPopup(instance);
}

void CommandBarProgram::CloseMenus(size_t fromLevel, bool keepTracking) {
    // Menus close from the top down. Each popup emits AfterShowMenu, hides, loses its hot and open
    // items, detaches, and goes back to the pool, and its opener's open mark is cleared. Example:
    // with three levels and fromLevel 1, levels 2 and 1 close and level 0 becomes tracked.
    while (stack.size() > fromLevel) {
        const OpenMenu entry = stack.back();
        stack.pop_back();
        if (CommandBar* popup = entry.popup) {
            popup->m_menuPopup.stop();
            if (popup->m_bar) emit popup->AfterShowMenu(cCommandBar(popup, popup->m_bar->key));
            popup->hide();
            popup->m_hot = -1;
            popup->m_menuOpen = -1;
            popup->Detach();
            for (Pooled& pooled : pool)
                if (pooled.instance == popup) pooled.inUse = false;
        }
        if (CommandBar* opener = entry.opener) {
            opener->m_menuOpen = -1;
            opener->update();
        }
    }
    if (!stack.empty()) {
        tracked = stack.back().popup;
        return;
    }
    if (keepTracking && source) {
        tracked = source;
        return;
    }
    EndMenuMode();
}

void CommandBarProgram::EndMenuMode() {
    // When menus are still open, CloseMenus empties the stack and, with no menus left, ends menu
    // mode itself. The resets below then run again on state that is already cleared.
    if (!stack.empty()) CloseMenus();
    menuMode = false;
    if (source) {
        source->m_hot = -1;
        source->update();
    }
    source = nullptr;
    tracked = nullptr;
}

CommandBar* CommandBarProgram::MainMenuOf(QWidget* window) const {
    if (!window) return nullptr;
    // The result is the first live, enabled main-menu bar that is not a popup and whose top-level
    // window is the given one.
    for (const QPointer<CommandBar>& instance : instances)
        if (instance && instance->m_mainMenu && instance->m_enabled && !instance->m_popup &&
            instance->window() == window)
            return instance;
    return nullptr;
}

// ---- keyboard and mouse of the whole application ----

bool CommandBarProgram::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A key travels from its first receiver up the parent chain; it is looked at once,
            // when the first widget gets it.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget) return false;
            // When the same event reaches an ancestor of its last receiver, it is propagating up
            // the parent chain. The earlier result is returned again without handling the key a
            // second time.
            if (event == m_lastKeyEvent && m_lastKeyReceiver && widget != m_lastKeyReceiver &&
                widget->isAncestorOf(m_lastKeyReceiver)) {
                m_lastKeyReceiver = widget;
                return m_lastKeyHandled;
            }
            m_lastKeyEvent = event;
            m_lastKeyReceiver = widget;
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true consumes the key, so no widget receives it.
            m_lastKeyHandled = event->type() == QEvent::KeyPress ? HandleKeyPress(key) : HandleKeyRelease(key);
            return m_lastKeyHandled;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A press between the presses and releases of Alt makes it no lone Alt.
            m_altAlone = false;
            if (!menuMode) return false;
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget) return false;
            // Presses inside any open popup pass through untouched.
            for (const OpenMenu& open : stack)
                if (open.popup && (open.popup == widget || open.popup->isAncestorOf(widget))) return false;
            // On a button of the bar the menus belong to, the bar itself decides.
            if (source && source == widget &&
                source->ItemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) >= 0)
                return false;
            // Anywhere else, menu mode ends in every state: with menus open, the press only closes
            // them (a command bar does not get it); with the bar only highlighted, it goes on.
            const bool menusWereOpen = !stack.empty();
            EndMenuMode();
            // The press is eaten only when menus were open and it landed on a command bar; any
            // other widget still gets it.
            return menusWereOpen && qobject_cast<CommandBar*>(widget) != nullptr;
        }
        default: return false;
    }
}
