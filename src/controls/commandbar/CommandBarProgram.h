// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/commandbar/CommandBar.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

// One command of the program.
struct CommandButtonRecord {
    QString key;
    QString caption;
    int iconIndex = -1;
    OleColor colorBox = OleColors::Default;
    QString toolTip;
    int shortcutKey = 0;
    int shortcutModifiers = 0;
    int style = 0;
    CommandBarRecord* bar = nullptr;  // drop-down bar
    bool checked = false;
    bool enabled = true;
    bool locked = false;
    bool visible = true;
    bool showCaptionInToolbar = false;
    bool showDropDownInToolbar = false;
    QString tag;
    qint64 itemData = 0;
    int panelWidth = 100;
    QPointer<QWidget> panelControl;
    std::vector<CommandBarRecord*> bars;            // the bars that hold it
    QHash<QWidget*, QPointer<CommandBar>> shownOn;  // per form, the instance that shows it
};

// An ordered list of buttons, shown by instances.
struct CommandBarRecord {
    QString key;
    QString title;
    std::vector<CommandButtonRecord*> buttons;
    std::vector<QPointer<CommandBar>> shownBy;
};

// What all command bars of the program share: the tables of buttons and bars, the instances,
// the pool of popup instances and the stack of open menus, the menu mode, and the watch over
// the application's keyboard and mouse.
class CommandBarProgram final : public QObject {
public:
    static CommandBarProgram& Get();

    std::vector<std::unique_ptr<CommandButtonRecord>> buttons;
    QHash<QString, CommandButtonRecord*> buttonKeys;  // case-folded
    std::vector<std::unique_ptr<CommandBarRecord>> bars;
    QHash<QString, CommandBarRecord*> barKeys;
    std::vector<QPointer<CommandBar>> instances;
    struct Pooled {
        QPointer<CommandBar> instance;
        bool inUse = false;
    };
    std::vector<Pooled> pool;
    struct OpenMenu {
        QPointer<CommandBar> popup;
        QPointer<CommandBar> opener;
        int openerItem = -1;
    };
    std::vector<OpenMenu> stack;
    bool menuMode = false;
    QPointer<CommandBar> source;   // the bar the menus came from
    QPointer<CommandBar> tracked;  // the instance the keyboard drives in menu mode
    int style = 1;
    bool hideInfrequentlyUsed = false;

    static QString Fold(const QString& key) { return key.toCaseFolded(); }

    void Join(CommandBar* instance);
    void Leave(CommandBar* instance);
    CommandBar* FirstInstance() const;

    CommandButtonRecord* AddButton(const QString& key);
    CommandBarRecord* AddBar(const QString& key);
    void RemoveButton(CommandButtonRecord* button);
    void RemoveBar(CommandBarRecord* bar);
    void ButtonChanged(const CommandButtonRecord* button);
    // A change of how the button looks, not of its size: the bars showing it are drawn again.
    void ButtonRedrawn(const CommandButtonRecord* button);
    void BarChanged(const CommandBarRecord* bar);

    // Menus
    CommandBar* TakePopupInstance();
    // Closes the open menus from a level on. With keepTracking, menu mode goes on with the
    // source bar highlighted once no menu is left; otherwise it ends.
    void CloseMenus(size_t fromLevel = 0, bool keepTracking = false);
    void EndMenuMode();
    int LevelOf(const CommandBar* popup) const;
    bool IsOpenPopup(const CommandBar* instance) const;
    bool IgnoresMouse(const CommandBar* instance) const;
    CommandBar* MainMenuOf(QWidget* window) const;
    // The instance that shows a button, or a bar that leads to it, on a form; none when no bar
    // of the form holds it any more.
    CommandBar* InstanceShowing(const CommandButtonRecord* button, const QWidget* form) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommandBarProgram();
    void MakeChevronEntries();
    bool HandleKeyPress(class QKeyEvent* event);
    bool HandleKeyRelease(class QKeyEvent* event);
    bool TryShortcut(int virtualKey, int modifiers);

    bool m_altAlone = false;
    const QEvent* m_lastKeyEvent = nullptr;
    QPointer<QWidget> m_lastKeyReceiver;
    bool m_lastKeyHandled = false;
};
