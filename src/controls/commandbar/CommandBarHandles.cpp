// SPDX-License-Identifier: GPL-3.0-or-later
// The handles of buttons and bars, and the program-wide Buttons and CommandBars collections.

#include "controls/ControlError.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/commandbar/CommandBarInternal.h"

#include <algorithm>

namespace {

// Setters generated below take a QString by const reference and every other type by value.
template <typename T>
using ArgOf = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

CommandBar* Alive(const QPointer<CommandBar>& instance) {
    // Handles outlive instances. Each operation first checks the instance the handle was made from
    // and throws OwnerDoesNotExist once it is gone, even though the records themselves are
    // program-wide.
    if (!instance) throw ControlError(ControlError::OwnerDoesNotExist);
    return instance;
}

// The program-wide tables of buttons and of bars, for the code both collections share.
template <typename Record>
struct Table;

template <>
struct Table<CommandButtonRecord> {
    // Maps the shared template code to the program's button list, its folded-key index, and its
    // add and remove.
    static auto& Records() { return Program().buttons; }
    static auto& Keys() { return Program().buttonKeys; }
    static CommandButtonRecord* Add(const QString& key) { return Program().AddButton(key); }
    static void Remove(CommandButtonRecord* button) { Program().RemoveButton(button); }
};

template <>
struct Table<CommandBarRecord> {
    // The same mapping for bars.
    static auto& Records() { return Program().bars; }
    static auto& Keys() { return Program().barKeys; }
    static CommandBarRecord* Add(const QString& key) { return Program().AddBar(key); }
    static void Remove(CommandBarRecord* bar) { Program().RemoveBar(bar); }
};

template <typename Record>
Record* ByKey(const QString& key) {
    // Keys are folded before lookup, so case does not matter. An unknown key throws
    // ItemDoesNotExist.
    Record* record = Table<Record>::Keys().value(CommandBarProgram::Fold(key), nullptr);
    if (!record) throw ControlError(ControlError::ItemDoesNotExist);
    return record;
}

CommandButtonRecord* ButtonByKey(const QString& key) { return ByKey<CommandButtonRecord>(key); }
CommandBarRecord* BarByKey(const QString& key) { return ByKey<CommandBarRecord>(key); }

// A new entry: keys are not numbers (they would read as positions) and are unique without case.
template <typename Record>
Record* AddRecord(const QPointer<CommandBar>& instance, const QString& key) {
    Alive(instance);
    // Numeric keys are refused with TypeMismatch, and a key already used in any case is refused
    // with KeyAlreadyUsed.
    if (VIndex::IsNumericText(key)) throw ControlError(ControlError::TypeMismatch);
    if (Table<Record>::Keys().contains(CommandBarProgram::Fold(key))) throw ControlError(ControlError::KeyAlreadyUsed);
    return Table<Record>::Add(key);
}

// The entry at a position (creation order), or of a key.
template <typename Record>
Record* ItemRecord(const QPointer<CommandBar>& instance, const VIndex& index) {
    Alive(instance);
    // A non-numeric index is treated as a key.
    if (!index.IsNumeric()) return ByKey<Record>(index.Text());
    const qint64 position = index.Position();
    const auto& table = Table<Record>::Records();
    // Positions are 1-based, so 1 gives table[0]. 0, negatives, or anything above the count throw
    // SubscriptOutOfRange.
    if (position < 1 || position > qint64(table.size())) throw ControlError(ControlError::SubscriptOutOfRange);
    return table[size_t(position - 1)].get();
}

template <typename Record>
void RemoveRecord(const QPointer<CommandBar>& instance, const QString& key) {
    Alive(instance);
    // The key is resolved first, so an unknown key throws before anything is removed.
    Table<Record>::Remove(ByKey<Record>(key));
}

template <typename Record>
int CountRecords(const QPointer<CommandBar>& instance) {
    Alive(instance);
    return int(Table<Record>::Records().size());
}

}  // namespace

CommandButtonRecord* cButton::Find() const {
    // A handle holds only its instance and key, so each access looks the record up again. After
    // the button is removed, the handle throws.
    Alive(m_instance);
    return ButtonByKey(m_key);
}

QString cButton::Key() const { return Find()->key; }

// Setters of this kind store the value and report a change even when it equals the old one.
#define BUTTON_FIELD(Type, Getter, Setter, field)          \
    Type cButton::Getter() const { return Find()->field; } \
    void cButton::Setter(ArgOf<Type> value) {              \
        CommandButtonRecord* button = Find();              \
        button->field = value;                             \
        Program().ButtonChanged(button);                   \
    }

// What the bars' layout does not depend on: the bars showing the button are drawn again, not
// laid out again, and only when it changed (a window's commands are enabled and disabled often).
#define BUTTON_LOOK(Type, Getter, Setter, field)           \
    Type cButton::Getter() const { return Find()->field; } \
    void cButton::Setter(ArgOf<Type> value) {              \
        CommandButtonRecord* button = Find();              \
        if (button->field == value) return;                \
        button->field = value;                             \
        Program().ButtonRedrawn(button);                   \
    }

// ToolTip, Enabled, Tag and ItemData take the redraw-only path; every other field reports a full
// change.
BUTTON_FIELD(QString, Caption, setCaption, caption)
BUTTON_FIELD(int, IconIndex, setIconIndex, iconIndex)
BUTTON_FIELD(OleColor, ColorBox, setColorBox, colorBox)
BUTTON_LOOK(QString, ToolTip, setToolTip, toolTip)
BUTTON_FIELD(int, ShortcutKey, setShortcutKey, shortcutKey)
BUTTON_FIELD(int, ShortcutModifiers, setShortcutModifiers, shortcutModifiers)
BUTTON_LOOK(bool, Enabled, setEnabled, enabled)
BUTTON_FIELD(bool, Visible, setVisible, visible)
BUTTON_FIELD(bool, Locked, setLocked, locked)
BUTTON_FIELD(bool, ShowCaptionInToolbar, setShowCaptionInToolbar, showCaptionInToolbar)
BUTTON_FIELD(bool, ShowDropDownInToolbar, setShowDropDownInToolbar, showDropDownInToolbar)
BUTTON_LOOK(QString, Tag, setTag, tag)
BUTTON_LOOK(qint64, ItemData, setItemData, itemData)
BUTTON_FIELD(int, PanelWidth, setPanelWidth, panelWidth)
#undef BUTTON_FIELD
#undef BUTTON_LOOK

int cButton::Style() const { return Find()->style; }
bool cButton::Checked() const { return Find()->checked; }

void cButton::setChecked(bool checked) {
    CommandButtonRecord* button = Find();
    // Check buttons store the value directly, and option buttons go through their groups. Any
    // other style ignores the call and reports nothing.
    if (button->style == CommandBar::Check) {
        button->checked = checked;
    } else if (CommandBar::IsOption(button)) {
        if (checked) {
            CommandBar::CheckOption(button);
        } else {
            // A group of this kind always keeps one button checked.
            bool another = false;
            // The check spans every bar the button is on: with A checked and B unchecked in one
            // group, unchecking A returns without change.
            if (button->style == CommandBar::OptionAlways)
                for (CommandBarRecord* bar : button->bars)
                    for (CommandButtonRecord* other : CommandBar::OptionGroup(bar, button))
                        if (other != button && other->checked) another = true;
            if (button->style == CommandBar::OptionAlways && !another) return;
            button->checked = false;
        }
    } else {
        return;
    }
    Program().ButtonChanged(button);
}

QWidget* cButton::PanelControl() const { return Find()->panelControl; }

void cButton::setPanelControl(QWidget* control) {
    CommandButtonRecord* button = Find();
    // Only the pointer is stored here. Panel controls are reparented when a bar showing the button
    // is attached.
    button->panelControl = control;
    Program().ButtonChanged(button);
}

std::optional<cCommandBar> cButton::Bar() const {
    CommandButtonRecord* button = Find();
    if (!button->bar) return std::nullopt;
    // The returned handle carries this handle's instance.
    return cCommandBar(m_instance, button->bar->key);
}

void cButton::setBar(const std::optional<cCommandBar>& bar) {
    CommandButtonRecord* button = Find();
    // nullopt removes the drop-down. An unknown bar key throws before the button changes.
    button->bar = bar ? bar->Find() : nullptr;
    Program().ButtonChanged(button);
}

CommandBarRecord* cCommandBar::Find() const {
    Alive(m_instance);
    return BarByKey(m_key);
}

QString cCommandBar::Key() const { return Find()->key; }
QString cCommandBar::Title() const { return Find()->title; }

void cCommandBar::setTitle(const QString& title) {
    CommandBarRecord* bar = Find();
    bar->title = title;
    Program().BarChanged(bar);
}

// Find runs first, so a handle to a removed bar throws here rather than yielding a collection.
cCommandBarButtons cCommandBar::Buttons() const { return cCommandBarButtons(m_instance, Find()->key); }

CommandBarRecord* cCommandBarButtons::Find() const {
    Alive(m_instance);
    return BarByKey(m_barKey);
}

namespace {

void PutOnBar(CommandBarRecord* bar, CommandButtonRecord* button, std::vector<CommandButtonRecord*>::iterator at) {
    bar->buttons.insert(at, button);
    // The button records the bar only if it does not list it yet.
    if (std::find(button->bars.begin(), button->bars.end(), bar) == button->bars.end()) button->bars.push_back(bar);
    // Instances that show the bar now also show the button (for shortcuts).
    for (const QPointer<CommandBar>& instance : bar->shownBy)
        if (instance) instance->setToolbar(instance->Toolbar());
    Program().BarChanged(bar);
}

std::vector<CommandButtonRecord*>::iterator Position(CommandBarRecord* bar, CommandButtonRecord* button) {
    // end() means the button is not on the bar.
    return std::find(bar->buttons.begin(), bar->buttons.end(), button);
}

}  // namespace

void cCommandBarButtons::Add(const std::optional<cButton>& button) {
    // The bar is resolved before the null check, so an unknown bar throws ItemDoesNotExist even
    // for nullopt. A button already on the bar throws KeyAlreadyUsed.
    CommandBarRecord* bar = Find();
    if (!button) throw ControlError(ControlError::ObjectNotSet);
    CommandButtonRecord* record = button->Find();
    if (Position(bar, record) != bar->buttons.end()) throw ControlError(ControlError::KeyAlreadyUsed);
    PutOnBar(bar, record, bar->buttons.end());
}

void cCommandBarButtons::InsertBefore(const cButton& button, const cButton& before) { Insert(button, before, 0); }

void cCommandBarButtons::InsertAfter(const cButton& button, const cButton& after) { Insert(button, after, 1); }

// offset 0 puts the button before the neighbour, and 1 after it. With [A, B, C] and neighbour B at
// index 1, offset 1 inserts at 2, giving [A, B, X, C].
void cCommandBarButtons::Insert(const cButton& button, const cButton& neighbour, int offset) {
    CommandBarRecord* bar = Find();
    CommandButtonRecord* record = button.Find();
    if (Position(bar, record) != bar->buttons.end()) throw ControlError(ControlError::KeyAlreadyUsed);
    const auto at = Position(bar, neighbour.Find());
    if (at == bar->buttons.end()) throw ControlError(ControlError::ItemDoesNotExist);
    PutOnBar(bar, record, at + offset);
}

void cCommandBarButtons::Remove(const QString& key) {
    CommandBarRecord* bar = Find();
    // The button is looked up without throwing, so both an unknown key and a button not on this
    // bar end in ItemDoesNotExist.
    CommandButtonRecord* record = Program().buttonKeys.value(CommandBarProgram::Fold(key), nullptr);
    const auto at = record ? Position(bar, record) : bar->buttons.end();
    if (at == bar->buttons.end()) throw ControlError(ControlError::ItemDoesNotExist);
    bar->buttons.erase(at);
    // Only this bar's link is removed; the button stays in the program and on other bars.
    record->bars.erase(std::remove(record->bars.begin(), record->bars.end(), bar), record->bars.end());
    Program().BarChanged(bar);
}

void cCommandBarButtons::Clear() {
    CommandBarRecord* bar = Find();
    // Every button drops its link to this bar before the list is emptied.
    for (CommandButtonRecord* record : bar->buttons)
        record->bars.erase(std::remove(record->bars.begin(), record->bars.end(), bar), record->bars.end());
    bar->buttons.clear();
    Program().BarChanged(bar);
}

cButton cCommandBarButtons::Item(const VIndex& index) const {
    CommandBarRecord* bar = Find();
    // Positions count within this bar from 1. A key must name a button that is on this bar, else
    // ItemDoesNotExist is thrown.
    if (index.IsNumeric()) {
        const qint64 position = index.Position();
        if (position < 1 || position > qint64(bar->buttons.size()))
            throw ControlError(ControlError::SubscriptOutOfRange);
        return cButton(m_instance, bar->buttons[size_t(position - 1)]->key);
    }
    CommandButtonRecord* record = ButtonByKey(index.Text());
    if (Position(bar, record) == bar->buttons.end()) throw ControlError(ControlError::ItemDoesNotExist);
    return cButton(m_instance, record->key);
}

int cCommandBarButtons::Count() const { return int(Find()->buttons.size()); }

cButton cButtons::Add(const QString& sKey, int iIcon, const QString& sCaption, int eStyle, const QString& sToolTip,
                      int vShortcutKey, int eShortcutModifier) {
    CommandButtonRecord* button = AddRecord<CommandButtonRecord>(m_instance, sKey);
    // -1, an empty caption and style 0 keep the record's defaults, while the tooltip and shortcut
    // are always written.
    if (iIcon != -1) button->iconIndex = iIcon;
    if (!sCaption.isEmpty()) button->caption = sCaption;
    if (eStyle != 0) button->style = eStyle;
    button->toolTip = sToolTip;
    button->shortcutKey = vShortcutKey;
    button->shortcutModifiers = eShortcutModifier;
    // The handle keeps the key as given; lookups fold it, so any case finds the button.
    return cButton(m_instance, sKey);
}

cButton cButtons::Item(const VIndex& index) const {
    // The handle is built from the record's own key, whichever form the index took.
    return cButton(m_instance, ItemRecord<CommandButtonRecord>(m_instance, index)->key);
}

void cButtons::Remove(const QString& key) { RemoveRecord<CommandButtonRecord>(m_instance, key); }

int cButtons::Count() const { return CountRecords<CommandButtonRecord>(m_instance); }

cCommandBar cCommandBars::Add(const QString& sKey, const QString& sTitle) {
    // The title is written to the new bar directly, without a change notice.
    AddRecord<CommandBarRecord>(m_instance, sKey)->title = sTitle;
    return cCommandBar(m_instance, sKey);
}

cCommandBar cCommandBars::Item(const VIndex& index) const {
    return cCommandBar(m_instance, ItemRecord<CommandBarRecord>(m_instance, index)->key);
}

void cCommandBars::Remove(const QString& key) { RemoveRecord<CommandBarRecord>(m_instance, key); }

int cCommandBars::Count() const { return CountRecords<CommandBarRecord>(m_instance); }
