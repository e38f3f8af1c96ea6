// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/VIndex.h"
#include "system/OleColors.h"

#include <QPointer>
#include <QString>

#include <optional>

class CommandBar;
class QWidget;
struct CommandBarRecord;
struct CommandButtonRecord;

// Handles: light views that find their instance again on every use.

class cCommandBar;

// A handle to one button of a CommandBar, held as the instance and the button's key. It stores
// none of the button's data: each accessor goes through Find to reach the record, so the handle
// keeps working while the button's fields change. Its constructor is private, so only the friend
// classes give handles out.
class cButton {
public:
    QString Key() const;
    QString Caption() const;
    void setCaption(const QString& caption);
    int IconIndex() const;
    void setIconIndex(int index);
    OleColor ColorBox() const;
    void setColorBox(OleColor color);
    QString ToolTip() const;
    void setToolTip(const QString& text);
    int ShortcutKey() const;
    void setShortcutKey(int virtualKey);
    int ShortcutModifiers() const;
    void setShortcutModifiers(int modifiers);
    int Style() const;
    std::optional<cCommandBar> Bar() const;
    void setBar(const std::optional<cCommandBar>& bar);
    bool Checked() const;
    void setChecked(bool checked);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Locked() const;
    void setLocked(bool locked);
    bool Visible() const;
    void setVisible(bool visible);
    bool ShowCaptionInToolbar() const;
    void setShowCaptionInToolbar(bool show);
    bool ShowDropDownInToolbar() const;
    void setShowDropDownInToolbar(bool show);
    QString Tag() const;
    void setTag(const QString& tag);
    qint64 ItemData() const;
    void setItemData(qint64 value);
    int PanelWidth() const;
    void setPanelWidth(int pixels);
    QWidget* PanelControl() const;
    void setPanelControl(QWidget* control);

private:
    friend class cButtons;
    friend class cCommandBarButtons;
    friend class CommandBar;
    friend class CommandBarProgram;
    cButton(CommandBar* instance, const QString& key) : m_instance(instance), m_key(key) {}
    CommandButtonRecord* Find() const;
    // A QPointer, so it reads null once the CommandBar is destroyed rather than pointing at freed
    // memory.
    QPointer<CommandBar> m_instance;
    // The key is kept instead of a record pointer. Find uses it to look the button up again on
    // each call.
    QString m_key;
};

// A handle to the button list of one bar, kept as the instance and the bar's key. It holds no
// record of the bar itself. The list is reached through Find each time.
class cCommandBarButtons {
public:
    void Add(const std::optional<cButton>& button);
    // InsertBefore and InsertAfter both name an existing button as the neighbour. They differ only
    // in the offset they pass to Insert.
    void InsertBefore(const cButton& button, const cButton& before);
    void InsertAfter(const cButton& button, const cButton& after);
    void Remove(const QString& key);
    void Clear();
    cButton Item(const VIndex& index) const;
    int Count() const;

private:
    friend class cCommandBar;
    cCommandBarButtons(CommandBar* instance, const QString& barKey) : m_instance(instance), m_barKey(barKey) {}
    CommandBarRecord* Find() const;
    // Puts a button next to one on the bar: offset 0 before it, 1 after it.
    void Insert(const cButton& button, const cButton& neighbour, int offset);
    QPointer<CommandBar> m_instance;
    QString m_barKey;
};

// A handle to one bar by its key, built the same way as cButton. Its private constructor leaves
// creation to the friends, among them cButton, whose Bar returns one of these.
class cCommandBar {
public:
    QString Key() const;
    QString Title() const;
    void setTitle(const QString& title);
    cCommandBarButtons Buttons() const;

private:
    friend class cCommandBars;
    friend class cButton;
    friend class CommandBar;
    friend class CommandBarProgram;
    cCommandBar(CommandBar* instance, const QString& key) : m_instance(instance), m_key(key) {}
    CommandBarRecord* Find() const;
    QPointer<CommandBar> m_instance;
    QString m_key;
};

// The buttons of one CommandBar instance as a whole, not of a single bar, so this handle keeps no
// key of its own.
class cButtons {
public:
    // The defaults give icon index -1, an empty caption and tooltip, style 0, shortcut key 0 and
    // modifier value 2. The result is a handle to the added button, keyed by sKey.
    cButton Add(const QString& sKey, int iIcon = -1, const QString& sCaption = {}, int eStyle = 0,
                const QString& sToolTip = {}, int vShortcutKey = 0, int eShortcutModifier = 2);
    cButton Item(const VIndex& index) const;  // a position (creation order) or a key
    void Remove(const QString& key);
    int Count() const;

private:
    friend class CommandBar;
    explicit cButtons(CommandBar* instance) : m_instance(instance) {}
    QPointer<CommandBar> m_instance;
};

// The bars of one CommandBar instance. Add returns a handle keyed by sKey, with an empty title
// unless one is given.
class cCommandBars {
public:
    cCommandBar Add(const QString& sKey, const QString& sTitle = {});
    cCommandBar Item(const VIndex& index) const;
    void Remove(const QString& key);
    int Count() const;

private:
    friend class CommandBar;
    explicit cCommandBars(CommandBar* instance) : m_instance(instance) {}
    QPointer<CommandBar> m_instance;
};
