/*
 * Implements a toolbar, menu bar and drop-down menu widget whose bars and buttons live in the
 * object returned by CommandBarProgram::Get rather than in each widget, so several instances can
 * show the same records. The handle classes (cButton, cCommandBar, cCommandBarButtons, cButtons,
 * cCommandBars) hold only the creating instance and a key. On every call they look the record up
 * again and throw ControlError when the instance is gone or the key is unknown; setters write the
 * record and report it through ButtonChanged or BarChanged. A CommandBar attaches one bar record,
 * rebuilds its item list in Relayout (a wrapping or overflow-hiding bar, or a popup of rows and
 * icon grids), and paints items from that list. Mouse and key input turn into ButtonClick, check
 * and option toggles, or drop-down menus. Each menu is another instance taken with
 * TakePopupInstance and pushed on the program's stack, with menuMode, source and tracked shared by
 * all instances.
 */
#include "CommandBar.h"

#include "CommandBarProgram.h"
#include "ControlError.h"
#include "OleColorQt.h"
#include "VirtualKeys.h"
#include "cImageList.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Every use of the shared store of bars, buttons, instances and the open-menu stack goes through
// this accessor.
CommandBarProgram& Program() { return CommandBarProgram::Get(); }

// Both Add methods refuse keys that pass this test with TypeMismatch, because Item reads a numeric
// VIndex as a 1-based position; a numeric key could never be reached by key.
bool IsNumericKey(const QString& key) { return VIndex::IsNumericText(key); }

// The access key of a caption: the character after the first "&" that is not "&&".
QChar AccessKey(const QString& caption) {
    // Example: in "Save && &Exit" the pair at index 5 is skipped and 'E' after the lone "&" at
    // index 8 is returned. A trailing single "&" has no character after it, so the loop bound ends
    // the search and an empty QChar comes back.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1);
    }
    return {};
}

// The caption as shown, without the access-key marks ("&&" stays one "&").
QString PlainCaption(const QString& caption) {
    // Examples traced through the loop: "&File" gives "File", "A&&B" gives "A&B", and a trailing
    // lone "&" is dropped because the index steps past the end.
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') plain += u'&';
            ++i;
            if (i < caption.size() && caption.at(i) != u'&') plain += caption.at(i);
            continue;
        }
        plain += caption.at(i);
    }
    return plain;
}

// Separators, disabled, hidden and locked buttons never fire. A Panel fires only on a vertical bar
// and only when its icon exists; every other style fires.
bool Choosable(const CommandButtonRecord* button, bool verticalBar, bool hasIcon) {
    if (button->style == CommandBar::Separator || !button->enabled || !button->visible || button->locked)
        return false;
    if (button->style == CommandBar::Panel) return verticalBar && hasIcon;
    return true;
}

// The drop part of a Split button: added to its width in ButtonSize and taken from its far end as
// dropRect in LayoutBar.
constexpr int SplitWidth = 12;
// Extra length for the down-arrow of a non-split button that has a drop-down bar, added only off
// the main menu.
constexpr int GlyphWidth = 10;
// Length of a separator along a bar; its thickness across is the row height.
constexpr int SeparatorSize = 8;
// Height of a separator row in a drop-down menu, which is thinner than a button row.
constexpr int PopupSeparatorHeight = 7;

// A row of a drop-down menu, the same for measuring and for painting: the icon, the caption
// after it, the shortcut at the right, the submenu arrow at the far right.
constexpr int PopupIconLeft = 5;
constexpr int PopupCaptionGap = 11;   // between the icon and the caption
constexpr int PopupShortcutGap = 24;  // between the longest caption and the shortcuts
constexpr int PopupArrowWidth = 18;
constexpr int PopupRightMargin = 10;

}  // namespace

// ---- handles ----

namespace {

// Setters made by BUTTON_FIELD take QString by const reference and every other field type by
// value.
template <typename T>
using ArgOf = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

// Handles keep a QPointer to their instance. Once that widget is destroyed the pointer reads null,
// and every handle call throws OwnerDoesNotExist before any record is touched.
CommandBar* Alive(const QPointer<CommandBar>& instance) {
    if (!instance) throw ControlError(ControlError::OwnerDoesNotExist);
    return instance;
}

// The key is folded before lookup, the same folding Add uses for its duplicate check. A miss
// throws ItemDoesNotExist instead of returning null, so callers may dereference the result at
// once.
CommandButtonRecord* ButtonByKey(const QString& key) {
    CommandButtonRecord* button = Program().buttonKeys.value(CommandBarProgram::Fold(key), nullptr);
    if (!button) throw ControlError(ControlError::ItemDoesNotExist);
    return button;
}

// Same lookup as ButtonByKey, over the bar table.
CommandBarRecord* BarByKey(const QString& key) {
    CommandBarRecord* bar = Program().barKeys.value(CommandBarProgram::Fold(key), nullptr);
    if (!bar) throw ControlError(ControlError::ItemDoesNotExist);
    return bar;
}

}  // namespace

// The owner check runs first, so a dead instance reports OwnerDoesNotExist even when the key is
// gone too. The record is found afresh on each call, so a button removed through any handle makes
// later calls on this one throw.
CommandButtonRecord* cButton::Find() const {
    Alive(m_instance);
    return ButtonByKey(m_key);
}

// Returns the key as stored in the record, which can differ in spelling from the handle's own key
// when folding made them equal.
QString cButton::Key() const { return Find()->key; }

// Each generated setter stores the value without checking it and then reports the record to
// ButtonChanged; each getter reads the field of a freshly found record.
#define BUTTON_FIELD(Type, Getter, Setter, field)        \
    Type cButton::Getter() const { return Find()->field; } \
    void cButton::Setter(ArgOf<Type> value) {            \
        CommandButtonRecord* button = Find();            \
        button->field = value;                           \
        Program().ButtonChanged(button);                 \
    }

BUTTON_FIELD(QString, Caption, setCaption, caption)
BUTTON_FIELD(int, IconIndex, setIconIndex, iconIndex)
BUTTON_FIELD(OleColor, ColorBox, setColorBox, colorBox)
BUTTON_FIELD(QString, ToolTip, setToolTip, toolTip)
BUTTON_FIELD(int, ShortcutKey, setShortcutKey, shortcutKey)
BUTTON_FIELD(int, ShortcutModifiers, setShortcutModifiers, shortcutModifiers)
BUTTON_FIELD(bool, Locked, setLocked, locked)
BUTTON_FIELD(bool, ShowCaptionInToolbar, setShowCaptionInToolbar, showCaptionInToolbar)
BUTTON_FIELD(bool, ShowDropDownInToolbar, setShowDropDownInToolbar, showDropDownInToolbar)
BUTTON_FIELD(QString, Tag, setTag, tag)
BUTTON_FIELD(qint64, ItemData, setItemData, itemData)
BUTTON_FIELD(int, PanelWidth, setPanelWidth, panelWidth)
#undef BUTTON_FIELD

int cButton::Style() const { return Find()->style; }
bool cButton::Enabled() const { return Find()->enabled; }
bool cButton::Visible() const { return Find()->visible; }
bool cButton::Checked() const { return Find()->checked; }

// Stored as given. Only enabled, visible and non-separator, non-locked buttons pass Choosable, so
// disabling a button stops clicks on every instance that shows it.
void cButton::setEnabled(bool enabled) {
    CommandButtonRecord* button = Find();
    button->enabled = enabled;
    Program().ButtonChanged(button);
}

void cButton::setVisible(bool visible) {
    CommandButtonRecord* button = Find();
    button->visible = visible;
    Program().ButtonChanged(button);
}

// Only Check and option-style buttons take a checked state. For any other style the call returns
// without a change and without ButtonChanged.
void cButton::setChecked(bool checked) {
    CommandButtonRecord* button = Find();
    if (button->style == CommandBar::Check) {
        button->checked = checked;
    } else if (CommandBar::IsOption(button)) {
        // Checking goes through CheckOption, which first clears the other options of the button's
        // group on every bar that holds the button.
        if (checked) {
            CommandBar::CheckOption(button);
        } else {
            // A group of this kind always keeps one button checked.
            bool another = false;
            // Example: group A, B with only A checked; A.setChecked(false) finds no other checked
            // member and returns silently. With B also checked, A is cleared. The search covers
            // the groups on every bar the button sits on.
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
    // Reached only after a state was actually written, so refused calls send no notification.
    Program().ButtonChanged(button);
}

QWidget* cButton::PanelControl() const { return Find()->panelControl; }

// The widget is only stored here. An instance reparents and places it when it attaches or lays out
// a bar holding this Panel button.
void cButton::setPanelControl(QWidget* control) {
    CommandButtonRecord* button = Find();
    button->panelControl = control;
    Program().ButtonChanged(button);
}

// The drop-down bar this button opens. It is nullopt when the button opens no menu; otherwise a
// handle made from the bar record's own key.
std::optional<cCommandBar> cButton::Bar() const {
    CommandButtonRecord* button = Find();
    if (!button->bar) return std::nullopt;
    return cCommandBar(m_instance, button->bar->key);
}

// nullopt removes the drop-down. A handle to a bar that no longer exists throws in its Find before
// the button is changed.
void cButton::setBar(const std::optional<cCommandBar>& bar) {
    CommandButtonRecord* button = Find();
    button->bar = bar ? bar->Find() : nullptr;
    Program().ButtonChanged(button);
}

// Same owner-then-key order as cButton::Find.
CommandBarRecord* cCommandBar::Find() const {
    Alive(m_instance);
    return BarByKey(m_key);
}

QString cCommandBar::Key() const { return Find()->key; }
QString cCommandBar::Title() const { return Find()->title; }

// BarChanged lets the program update whatever shows the title, including the chevron entry that
// PopupCaption builds from it.
void cCommandBar::setTitle(const QString& title) {
    CommandBarRecord* bar = Find();
    bar->title = title;
    Program().BarChanged(bar);
}

// The returned collection is keyed by the record's key, not the handle's spelling.
cCommandBarButtons cCommandBar::Buttons() const { return cCommandBarButtons(m_instance, Find()->key); }

CommandBarRecord* cCommandBarButtons::Find() const {
    Alive(m_instance);
    return BarByKey(m_barKey);
}

namespace {

// Keeps both directions of the link: the bar lists the button at the given position, and the
// button's bars list names the bar at most once.
void PutOnBar(CommandBarRecord* bar, CommandButtonRecord* button, std::vector<CommandButtonRecord*>::iterator at) {
    bar->buttons.insert(at, button);
    if (std::find(button->bars.begin(), button->bars.end(), bar) == button->bars.end()) button->bars.push_back(bar);
    // Instances that show the bar now also show the button (for shortcuts).
    for (const QPointer<CommandBar>& instance : bar->shownBy)
        if (instance) instance->setToolbar(instance->Toolbar());
    Program().BarChanged(bar);
}

// A linear search; end() means the button is not on this bar.
std::vector<CommandButtonRecord*>::iterator Position(CommandBarRecord* bar, CommandButtonRecord* button) {
    return std::find(bar->buttons.begin(), bar->buttons.end(), button);
}

}  // namespace

// The bar is found first, so a dead owner or missing bar wins over a null button. A button already
// on this bar throws KeyAlreadyUsed: one bar holds each button at most once, while one button may
// sit on several bars.
void cCommandBarButtons::Add(const std::optional<cButton>& button) {
    CommandBarRecord* bar = Find();
    if (!button) throw ControlError(ControlError::ObjectNotSet);
    CommandButtonRecord* record = button->Find();
    if (Position(bar, record) != bar->buttons.end()) throw ControlError(ControlError::KeyAlreadyUsed);
    PutOnBar(bar, record, bar->buttons.end());
}

// The duplicate check runs before the anchor check. The anchor must already be on this bar, or
// ItemDoesNotExist is thrown.
void cCommandBarButtons::InsertBefore(const cButton& button, const cButton& before) {
    CommandBarRecord* bar = Find();
    CommandButtonRecord* record = button.Find();
    if (Position(bar, record) != bar->buttons.end()) throw ControlError(ControlError::KeyAlreadyUsed);
    const auto at = Position(bar, before.Find());
    if (at == bar->buttons.end()) throw ControlError(ControlError::ItemDoesNotExist);
    PutOnBar(bar, record, at);
}

void cCommandBarButtons::InsertAfter(const cButton& button, const cButton& after) {
    CommandBarRecord* bar = Find();
    CommandButtonRecord* record = button.Find();
    if (Position(bar, record) != bar->buttons.end()) throw ControlError(ControlError::KeyAlreadyUsed);
    const auto at = Position(bar, after.Find());
    if (at == bar->buttons.end()) throw ControlError(ControlError::ItemDoesNotExist);
    // at + 1 is end() when the anchor is last, and inserting at end() appends.
    PutOnBar(bar, record, at + 1);
}

// An unknown key and a known button not on this bar both throw ItemDoesNotExist. When at is not
// end(), record cannot be null. Only the link is removed; the button stays in the program table.
void cCommandBarButtons::Remove(const QString& key) {
    CommandBarRecord* bar = Find();
    CommandButtonRecord* record = Program().buttonKeys.value(CommandBarProgram::Fold(key), nullptr);
    const auto at = record ? Position(bar, record) : bar->buttons.end();
    if (at == bar->buttons.end()) throw ControlError(ControlError::ItemDoesNotExist);
    bar->buttons.erase(at);
    record->bars.erase(std::remove(record->bars.begin(), record->bars.end(), bar), record->bars.end());
    Program().BarChanged(bar);
}

// Each button is unlinked from this bar before the list is emptied, so no button's bars list keeps
// pointing at it. The buttons themselves remain.
void cCommandBarButtons::Clear() {
    CommandBarRecord* bar = Find();
    for (CommandButtonRecord* record : bar->buttons)
        record->bars.erase(std::remove(record->bars.begin(), record->bars.end(), bar), record->bars.end());
    bar->buttons.clear();
    Program().BarChanged(bar);
}

// Positions are 1-based in bar order. With three buttons, Item(1) is the first and Item(0) or
// Item(4) throw SubscriptOutOfRange. By key, the button must exist and also be on this bar.
cButton cCommandBarButtons::Item(const VIndex& index) const {
    CommandBarRecord* bar = Find();
    if (index.IsNumeric()) {
        const qint64 position = index.Position();
        if (position < 1 || position > qint64(bar->buttons.size())) throw ControlError(ControlError::SubscriptOutOfRange);
        return cButton(m_instance, bar->buttons[size_t(position - 1)]->key);
    }
    CommandButtonRecord* record = ButtonByKey(index.Text());
    if (Position(bar, record) == bar->buttons.end()) throw ControlError(ControlError::ItemDoesNotExist);
    return cButton(m_instance, record->key);
}

int cCommandBarButtons::Count() const { return int(Find()->buttons.size()); }

// Creates a program-wide button that is on no bar yet. Defaults from AddButton stay wherever an
// argument has its "not given" value: icon -1, empty caption, style 0. Tooltip and shortcut are
// always written.
cButton cButtons::Add(const QString& sKey, int iIcon, const QString& sCaption, int eStyle, const QString& sToolTip,
                      int vShortcutKey, int eShortcutModifier) {
    Alive(m_instance);
    if (IsNumericKey(sKey)) throw ControlError(ControlError::TypeMismatch);
    if (Program().buttonKeys.contains(CommandBarProgram::Fold(sKey))) throw ControlError(ControlError::KeyAlreadyUsed);
    CommandButtonRecord* button = Program().AddButton(sKey);
    if (iIcon != -1) button->iconIndex = iIcon;
    if (!sCaption.isEmpty()) button->caption = sCaption;
    if (eStyle != 0) button->style = eStyle;
    button->toolTip = sToolTip;
    button->shortcutKey = vShortcutKey;
    button->shortcutModifiers = eShortcutModifier;
    // The handle keeps sKey as passed; later lookups fold it again.
    return cButton(m_instance, sKey);
}

namespace {

// The record at a position (creation order) of a program-wide table, or of the key.
template <typename Record>
Record* Lookup(const std::vector<std::unique_ptr<Record>>& table, const VIndex& index, Record* (*byKey)(const QString&)) {
    // A text index goes to the key lookup. A numeric one is 1-based: in a table of two, position 2
    // reads table[1] and position 3 throws SubscriptOutOfRange.
    if (!index.IsNumeric()) return byKey(index.Text());
    const qint64 position = index.Position();
    if (position < 1 || position > qint64(table.size())) throw ControlError(ControlError::SubscriptOutOfRange);
    return table[size_t(position - 1)].get();
}

}  // namespace

// Numbers run over every button in the program, unlike cCommandBarButtons::Item, which counts only
// one bar.
cButton cButtons::Item(const VIndex& index) const {
    Alive(m_instance);
    return cButton(m_instance, Lookup(Program().buttons, index, ButtonByKey)->key);
}

// Removal itself, including unlinking from bars, is left to RemoveButton.
void cButtons::Remove(const QString& key) {
    Alive(m_instance);
    Program().RemoveButton(ButtonByKey(key));
}

// The count is program-wide and the same from every instance.
int cButtons::Count() const {
    Alive(m_instance);
    return int(Program().buttons.size());
}

// Same key rules as cButtons::Add; the title is written on the new record.
cCommandBar cCommandBars::Add(const QString& sKey, const QString& sTitle) {
    Alive(m_instance);
    if (IsNumericKey(sKey)) throw ControlError(ControlError::TypeMismatch);
    if (Program().barKeys.contains(CommandBarProgram::Fold(sKey))) throw ControlError(ControlError::KeyAlreadyUsed);
    Program().AddBar(sKey)->title = sTitle;
    return cCommandBar(m_instance, sKey);
}

// Numbers run over every bar in the program, in table order.
cCommandBar cCommandBars::Item(const VIndex& index) const {
    Alive(m_instance);
    return cCommandBar(m_instance, Lookup(Program().bars, index, BarByKey)->key);
}

void cCommandBars::Remove(const QString& key) {
    Alive(m_instance);
    Program().RemoveBar(BarByKey(key));
}

int cCommandBars::Count() const {
    Alive(m_instance);
    return int(Program().bars.size());
}

// ---- the control ----

CommandBar::CommandBar(QWidget* parent) : QWidget(parent) {
    // m_font drives every measurement and every paint of items, so it is set together with the
    // widget font.
    m_font = QFont(QStringLiteral("Tahoma"));
    m_font.setPointSizeF(8.25);
    QWidget::setFont(m_font);
    // Mouse tracking delivers mouseMoveEvent without a pressed button, which the hot-item tracking
    // needs.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    // A 50 ms poll, restarted by every mouse move, that clears the hot item once the cursor is
    // outside the widget.
    m_lostMouse.setInterval(50);
    connect(&m_lostMouse, &QTimer::timeout, this, [this] {
        // Either test keeps polling while the cursor is still inside.
        if (underMouse() || rect().contains(mapFromGlobal(QCursor::pos()))) return;
        m_lostMouse.stop();
        // The timer has already stopped here, so a bar tracked in menu mode, or one with its menu
        // open, keeps its hot item until another event changes it.
        if (Program().menuMode && (Program().tracked == this || m_menuOpen >= 0)) return;
        SetHot(-1);
    });
    // A single-shot 250 ms delay, restarted on every move in a popup. When it fires, a hot row
    // with an enabled drop-down opens its submenu, and any other row closes the menus below this
    // popup.
    m_menuPopup.setInterval(250);
    m_menuPopup.setSingleShot(true);
    connect(&m_menuPopup, &QTimer::timeout, this, [this] {
        // m_hot can be stale after a relayout, so it is checked against the current items.
        if (!m_popup || m_hot < 0 || size_t(m_hot) >= m_items.size()) return;
        CommandButtonRecord* button = m_items[size_t(m_hot)].button;
        if (button->bar && button->enabled) {
            if (m_menuOpen != m_hot) OpenMenu(m_hot, false);
        } else {
            // LevelOf gives this popup's place on the stack. CloseMenus(level + 1) closes only
            // menus opened from it, leaving this one open.
            const int level = Program().LevelOf(this);
            if (level >= 0) Program().CloseMenus(size_t(level) + 1);
        }
    });
    // The parent's event filter lets DockToParent follow parent resizes; Relayout gives the new
    // widget its first size.
    Program().Join(this);
    if (parent) parent->installEventFilter(this);
    Relayout();
}

// Detach runs before Leave so the bar's shownBy list loses this instance while it still exists.
CommandBar::~CommandBar() {
    Detach();
    Program().Leave(this);
}

cButtons CommandBar::Buttons() { return cButtons(this); }
cCommandBars CommandBar::CommandBars() { return cCommandBars(this); }

// nullopt when no bar is attached.
std::optional<cCommandBar> CommandBar::Toolbar() {
    if (!m_bar) return std::nullopt;
    return cCommandBar(this, m_bar->key);
}

// The top-level window that holds the widget, used as the key of each button's shownOn map.
QWidget* CommandBar::Form() const {
    QWidget* parent = parentWidget();
    return parent ? parent->window() : const_cast<CommandBar*>(this)->window();
}

// Removes this instance and any destroyed ones from the bar's shownBy. It also clears items and
// resets hot, pressed and open indexes to -1, so no old index points into the next item list.
void CommandBar::Detach() {
    if (m_bar) {
        auto& shown = m_bar->shownBy;
        shown.erase(std::remove_if(shown.begin(), shown.end(),
                                   [this](const QPointer<CommandBar>& i) { return !i || i == this; }),
                    shown.end());
    }
    m_bar = nullptr;
    m_items.clear();
    m_hot = m_pressed = m_menuOpen = -1;
}

// A null bar leaves the instance empty; the stored pointer is still overwritten.
void CommandBar::Attach(CommandBarRecord* bar) {
    m_bar = bar;
    if (!bar) return;
    bar->shownBy.push_back(this);
    // Every button, and every button of their drop-down bars, learns that on this form this
    // instance shows it, unless another instance got there first.
    QWidget* form = Form();
    // The seen set stops the recursion on a bar reachable twice, including a bar whose button
    // drops down to that same bar.
    std::set<const CommandBarRecord*> seen;
    std::function<void(CommandBarRecord*)> record = [&](CommandBarRecord* b) {
        if (!b || !seen.insert(b).second) return;
        for (CommandButtonRecord* button : b->buttons) {
            // A QPointer reads null both for a missing entry and for a destroyed instance, so an
            // entry left by a dead instance is taken over.
            const QPointer<CommandBar> existing = button->shownOn.value(form);
            if (!existing) button->shownOn.insert(form, this);
            record(button->bar);
        }
    };
    record(bar);
    // Only the bar's own Panel controls are reparented here; those of drop-down bars are not.
    for (CommandButtonRecord* button : bar->buttons)
        if (button->style == Panel && button->panelControl) button->panelControl->setParent(this);
}

void CommandBar::setToolbar(const std::optional<cCommandBar>& bar) {
    // The handle is resolved before Detach, so an invalid handle throws while the current bar is
    // still attached.
    CommandBarRecord* record = bar ? bar->Find() : nullptr;
    Detach();
    Attach(record);
    Relayout();
}

void CommandBar::setMainMenu(bool value) {
    m_mainMenu = value;
    Relayout();
}

void CommandBar::setOrientation(int value) {
    m_orientation = value;
    Relayout();
}

void CommandBar::setButtonTextPosition(int value) {
    m_textPosition = value;
    Relayout();
}

// The style value is program-wide. It chooses shaded panels (0) or highlight fills for hot items,
// and a gradient bar background from 2 up.
int CommandBar::Style() { return Program().style; }

void CommandBar::setStyle(int style) {
    // Every live instance repaints; none needs a relayout, because sizes do not depend on the
    // style.
    Program().style = style;
    for (const QPointer<CommandBar>& instance : Program().instances)
        if (instance) instance->update();
}

// Only stored and returned; nothing else here reads it.
bool CommandBar::HideInfrequentlyUsed() { return Program().hideInfrequentlyUsed; }
void CommandBar::setHideInfrequentlyUsed(bool value) { Program().hideInfrequentlyUsed = value; }

void CommandBar::setFont(const QFont& font) {
    m_font = font;
    QWidget::setFont(font);
    Relayout();
}

// Only m_enabled is stored; the widget stays enabled for Qt. Input handlers and PaintItem check
// m_enabled instead.
void CommandBar::setEnabled(bool value) {
    m_enabled = value;
    update();
}

// While false, paintEvent draws nothing and Relayout skips its update. Turning it on repaints
// once.
void CommandBar::setRedraw(bool value) {
    m_redraw = value;
    if (value) update();
}

// A null list is stored as handle 0. The menu list does not relayout, because popups copy it when
// they open.
void CommandBar::setMenuImageList(const cImageList* list) { setMenuImageList(list ? list->hIml() : 0); }
void CommandBar::setMenuImageList(qintptr hIml) { m_menuImageList = hIml; }

void CommandBar::setToolbarImageList(const cImageList* list) { setToolbarImageList(list ? list->hIml() : 0); }

// Toolbar icon size sets button sizes and row height, so the bar is laid out again.
void CommandBar::setToolbarImageList(qintptr hIml) {
    m_toolbarImageList = hIml;
    Relayout();
}

int CommandBar::IdealSize() const { return m_idealSize; }

void CommandBar::setBackgroundImage(const QPixmap& picture) {
    m_background = picture;
    update();
}

void CommandBar::setCustomColor(const QColor& color) {
    m_customColor = color;
    update();
}

void CommandBar::setStyleColor(const QColor& color) {
    m_styleColor = color;
    update();
}

void CommandBar::setUseStyleColor(bool value) {
    m_useStyleColor = value;
    update();
}

void CommandBar::setAlign(int align) {
    m_align = align;
    DockToParent();
}

// Popups and AlignNone are never moved. Top and bottom span the parent's width with the widget's
// own height; left and right span the parent's height with its own width.
void CommandBar::DockToParent() {
    QWidget* parent = parentWidget();
    if (!parent || m_popup || m_align == AlignNone) return;
    switch (m_align) {
        case AlignTop: setGeometry(0, 0, parent->width(), height()); break;
        case AlignBottom: setGeometry(0, parent->height() - height(), parent->width(), height()); break;
        case AlignLeft: setGeometry(0, 0, width(), parent->height()); break;
        case AlignRight: setGeometry(parent->width() - width(), 0, width(), parent->height()); break;
        default: break;
    }
}

QPoint CommandBar::ClientCoordinatesToScreen(const QPoint& point, QWidget* window) const {
    // A null window maps through this widget.
    return (window ? window : const_cast<CommandBar*>(this))->mapToGlobal(point);
}

QPoint CommandBar::ScreenCoordinatesToClient(const QPoint& point, QWidget* window) const {
    return (window ? window : const_cast<CommandBar*>(this))->mapFromGlobal(point);
}

// The hue shift is in degrees. Luminance and saturation are percentages of the distance to 1
// (positive) or to 0 (negative). Example: l = 0.4 and luminance 50 gives 0.4 + 0.5 × 0.6 = 0.7;
// luminance -50 gives 0.4 − 0.5 × 0.4 = 0.2.
QImage CommandBar::AdjustImage(const QImage& image, int hue, int luminance, int saturation) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            QColor color = QColor::fromRgba(line[x]);
            float h, s, l, a;
            color.getHslF(&h, &s, &l, &a);
            // QColor reports hue -1 for grey pixels, which are left unshifted. The added 1.0 keeps
            // fmod positive: h = 0.9 with hue 72 gives 2.1 mod 1 = 0.1.
            if (h >= 0) h = std::fmod(h + hue / 360.0f + 1.0f, 1.0f);
            l = std::clamp(l + luminance / 100.0f * (luminance > 0 ? 1 - l : l), 0.0f, 1.0f);
            s = std::clamp(s + saturation / 100.0f * (saturation > 0 ? 1 - s : s), 0.0f, 1.0f);
            color.setHslF(h < 0 ? 0 : h, s, l, a);
            line[x] = color.rgba();
        }
    }
    return out;
}

void CommandBar::AdjustBackgroundImage(int hue, int luminance, int saturation) {
    if (m_background.isNull()) return;
    // The result replaces the stored picture, so repeated calls compound their shifts.
    m_background = QPixmap::fromImage(AdjustImage(m_background.toImage(), hue, luminance, saturation));
    update();
}

// The tooltip is followed by the shortcut text in parentheses when ShortcutText returns any; an
// empty tooltip with a shortcut still gives text.
QString CommandBar::ToolTipText(const cButton& button) {
    const CommandButtonRecord* record = button.Find();
    QString text = record->toolTip;
    const QString shortcut = VirtualKeys::ShortcutText(record->shortcutKey, record->shortcutModifiers);
    if (!shortcut.isEmpty()) text += QStringLiteral(" (") + shortcut + u')';
    return text;
}

// ---- layout ----

QPixmap CommandBar::IconFor(const CommandButtonRecord* button, bool enabled) const {
    // No icon for a negative index or a missing list. Popups read the menu list, bars the toolbar
    // list, and a disabled button gets the style's generated disabled pixmap.
    if (button->iconIndex < 0) return {};
    const cImageList* list = cImageList::FromHandle(m_popup ? m_menuImageList : m_toolbarImageList);
    if (!list) return {};
    QPixmap picture = list->ItemPicture(button->iconIndex);
    if (picture.isNull() || enabled) return picture;
    QStyleOption option;
    option.palette = palette();
    return style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
}

QSize CommandBar::ButtonSize(const CommandButtonRecord* button) const {
    const QFontMetrics metrics(m_font);
    const cImageList* list = cImageList::FromHandle(m_toolbarImageList);
    const QSize iconSize = list ? QSize(list->IconSizeX(), list->IconSizeY()) : QSize(16, 16);
    // Example: 16-pixel icons and a font 13 pixels high give a 22-pixel row; a taller font raises
    // it.
    const int rowHeight = qMax(iconSize.height() + 6, metrics.height() + 6);
    if (button->style == Separator) return Horizontal() ? QSize(SeparatorSize, rowHeight) : QSize(rowHeight, SeparatorSize);
    if (button->style == Panel) return {qMax(button->panelWidth, 8), rowHeight};
    // An index counts only when the list returns a non-null picture for it.
    const bool hasIcon = button->iconIndex >= 0 && list && !list->ItemPicture(button->iconIndex).isNull();
    // The colour box takes the icon's place only when there is no icon.
    const bool colorBox = !hasIcon && button->colorBox != OleColors::Default;
    const bool showIcon = hasIcon || colorBox;
    const bool showCaption = button->showCaptionInToolbar && !button->caption.isEmpty();
    const int textWidth = showCaption ? metrics.horizontalAdvance(PlainCaption(button->caption)) : 0;
    int width = 0;
    int height = rowHeight;
    // Text under the icon (position 1). Example: 16-pixel icon, 30-pixel caption, 13-pixel font
    // gives 40 × 37. Text beside the icon gives 10 + 16 + 4 + 30 = 60 wide.
    if (m_textPosition == 1 && showCaption && showIcon) {
        width = qMax(iconSize.width(), textWidth) + 10;
        height = iconSize.height() + metrics.height() + 8;
    } else {
        width = 10 + (showIcon ? iconSize.width() : 0) + (showIcon && showCaption ? 4 : 0) + textWidth;
        // A button with neither icon nor caption is still as wide as an icon plus padding.
        if (!showIcon && !showCaption) width = iconSize.width() + 10;
    }
    if (button->style == Split) width += SplitWidth;
    else if (button->bar && button->showDropDownInToolbar && !m_mainMenu) width += GlyphWidth;
    return {width, height};
}

void CommandBar::Relayout() {
    // Layout calls resize, which reaches resizeEvent and Relayout again. The flag makes that
    // nested call return at once.
    if (m_layingOut) return;
    m_layingOut = true;
    m_items.clear();
    // Items are rebuilt in bar order; hidden and rect are filled by the layout step.
    if (m_bar)
        for (CommandButtonRecord* button : m_bar->buttons) m_items.push_back({button, {}, {}, false});
    // A hot index past the new list is dropped; a smaller stale index is kept.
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
    const cImageList* list = cImageList::FromHandle(m_toolbarImageList);
    const int iconHeight = list ? list->IconSizeY() : 16;
    // All visible buttons share one thickness across the bar, the largest any of them needs.
    int line = qMax(iconHeight + 6, metrics.height() + 6);
    for (const Item& item : m_items)
        if (item.button->visible) line = qMax(line, Horizontal() ? ButtonSize(item.button).height() : ButtonSize(item.button).width());

    const bool horizontal = Horizontal();
    // A limit of 0, before the widget has a size, turns off both wrapping and hiding.
    const int limit = horizontal ? width() : height();
    int along = 0;      // position along the bar
    int across = 0;     // which row (or column), in pixels
    int ideal = 0;
    bool full = false;  // a bar that is not a menu bar hides what does not fit, from the last
    for (Item& item : m_items) {
        if (!item.button->visible) {
            item.hidden = true;
            continue;
        }
        const QSize size = ButtonSize(item.button);
        const int length = horizontal ? size.width() : size.height();
        // The ideal size sums every visible button, including those hidden for lack of room: the
        // length needed to show them all.
        ideal += length;
        // The menu bar wraps a button that does not fit to a new row, unless it is first on its
        // row. Example: width 100 and buttons of 40: the third starts at 80, needs 120, so it
        // moves to the next row at 0.
        if (m_mainMenu && along > 0 && along + length > limit && limit > 0) {
            along = 0;
            across += line;
        }
        // Example: width 100 and buttons of 60, 50 and 20. The 50 would end at 110 and is hidden,
        // and the 20 is hidden too because full stays set.
        if (!m_mainMenu && (full || (limit > 0 && along + length > limit))) {
            full = true;
            item.hidden = true;
            continue;
        }
        item.hidden = false;
        item.rect = horizontal ? QRect(along, across, length, line) : QRect(across, along, line, length);
        // The drop part is the last SplitWidth pixels along the bar, the full thickness across.
        if (item.button->style == Split)
            item.dropRect = horizontal ? QRect(item.rect.right() - SplitWidth + 1, item.rect.top(), SplitWidth, line)
                                       : QRect(item.rect.left(), item.rect.bottom() - SplitWidth + 1, line, SplitWidth);
        else
            item.dropRect = QRect();
        // A panel's control is reparented here on every layout and placed 2 pixels inside its
        // item.
        if (item.button->style == Panel && item.button->panelControl) {
            item.button->panelControl->setParent(this);
            item.button->panelControl->setGeometry(item.rect.adjusted(2, 2, -2, -2));
            item.button->panelControl->show();
        }
        along += length;
    }
    m_idealSize = ideal;
    // The thickness across becomes rows × line. The resize re-enters Relayout only to hit the
    // m_layingOut guard.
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
    // Any other row, or the chevron entry when there is no source bar or it shows no bar, uses the
    // button's caption.
    return b->caption;
}

void CommandBar::LayoutPopup() {
    // Measured as painted: the painter's font on this widget.
    const QFontMetrics metrics(m_font, this);
    const cImageList* list = cImageList::FromHandle(m_menuImageList);
    const QSize iconSize = list ? QSize(list->IconSizeX(), list->IconSizeY()) : QSize(16, 16);
    const int rowHeight = qMax(iconSize.height() + 6, metrics.height() + 6);
    int captionWidth = 0;
    int shortcutWidth = 0;
    bool arrows = false;
    // Every visible non-separator row is measured, so all rows share one width and one shortcut
    // column.
    for (const Item& item : m_items) {
        const CommandButtonRecord* b = item.button;
        if (!b->visible || b->style == Separator) continue;
        captionWidth = qMax(captionWidth, metrics.horizontalAdvance(PlainCaption(PopupCaption(b))));
        shortcutWidth = qMax(shortcutWidth, metrics.horizontalAdvance(VirtualKeys::ShortcutText(b->shortcutKey, b->shortcutModifiers)));
        // The arrow column is reserved once any row has a drop-down bar.
        arrows = arrows || b->bar;
    }
    // Example: 16-pixel icons, longest caption 60, longest shortcut 40, one submenu: 5 + 16 + 11 +
    // 60 + 24 + 40 + 18 + 10 = 184.
    const int rowWidth = PopupIconLeft + iconSize.width() + PopupCaptionGap + captionWidth +
                         (shortcutWidth ? PopupShortcutGap + shortcutWidth : 0) + (arrows ? PopupArrowWidth : 0) +
                         PopupRightMargin;
    // Three or more buttons in a row without captions form a grid of up to 8 per row.
    std::vector<bool> inGrid(m_items.size(), false);
    // A run is a longest stretch of visible, non-separator, captionless items. A hidden item or a
    // separator ends it, and runs of one or two stay ordinary rows.
    for (size_t i = 0; i < m_items.size();) {
        size_t j = i;
        while (j < m_items.size() && m_items[j].button->visible && m_items[j].button->style != Separator &&
               m_items[j].button->caption.isEmpty())
            ++j;
        if (j - i >= 3)
            for (size_t k = i; k < j; ++k) inGrid[k] = true;
        // The scan jumps past a run, or moves one item on when an item cannot start a run.
        i = j == i ? i + 1 : j;
    }
    // With 16-pixel icons a cell is 24, and the width makes room for 8 cells: 8 × 24 + 4 = 196.
    const int cell = iconSize.width() + 8;
    int width = qMax(rowWidth, 8 * cell + 4);
    // Without any grid run, the 8-cell minimum is dropped again.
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
            // A ninth cell wraps to a new row of the grid.
            if (gridColumn == 8) {
                gridColumn = 0;
                y += cell;
            }
            item.rect = QRect(2 + gridColumn * cell, y, cell, cell);
            ++gridColumn;
            // Where the run ends, the next item starts below the grid's last row.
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
    // The ideal size of a popup is its height; the widget gets a 2-pixel margin on each side
    // across and 2 at the bottom.
    m_idealSize = y + 2;
    const QSize size(width + 4, y + 2);
    if (this->size() != size) resize(size);
}

void CommandBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
    // Resize is emitted for every size change, including the ones the layout itself makes.
    emit Resize();
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed; the parent still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) DockToParent();
    return QWidget::eventFilter(watched, event);
}

// The first non-hidden item containing the point. The drop flag is true only inside a Split
// button's drop part, since other items have an empty dropRect that contains nothing.
int CommandBar::ItemAt(const QPoint& point, bool* onDropPart) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.hidden || !item.rect.contains(point)) continue;
        if (onDropPart) *onDropPart = item.dropRect.contains(point);
        return int(i);
    }
    return -1;
}

// Key match is case-insensitive comparison, not Fold. An empty rect comes back for a hidden or
// absent button.
QRect CommandBar::ButtonRect(const QString& key) const {
    for (const Item& item : m_items)
        if (!item.hidden && item.button->key.compare(key, Qt::CaseInsensitive) == 0) return item.rect;
    return {};
}

// nullopt when nothing is hot or the index is stale.
std::optional<cButton> CommandBar::HotButton() {
    if (m_hot < 0 || size_t(m_hot) >= m_items.size()) return std::nullopt;
    return cButton(this, m_items[size_t(m_hot)].button->key);
}

// ---- drawing ----

void CommandBar::paintEvent(QPaintEvent*) {
    // With redraw off nothing at all is painted, background included.
    if (!m_redraw) return;
    QPainter painter(this);
    painter.setFont(m_font);
    const QPalette& pal = palette();
    // Popups start from Base and bars from Window. A valid style colour (when enabled) overrides
    // that, and a valid custom colour overrides both.
    QColor base = m_popup ? pal.color(QPalette::Base) : pal.color(QPalette::Window);
    if (m_useStyleColor && m_styleColor.isValid()) base = m_styleColor;
    if (m_customColor.isValid()) base = m_customColor;
    // The gradient is drawn only on bars, from style 2 up.
    if (Program().style >= 2 && !m_popup) {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, base.lighter(108));
        gradient.setColorAt(1, base.darker(106));
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), base);
    }
    // The background picture is tiled over the fill, not instead of it.
    if (!m_background.isNull()) painter.drawTiledPixmap(rect(), m_background);
    if (m_popup) {
        const cImageList* list = cImageList::FromHandle(m_menuImageList);
        // Popups get an icon column, icon width + 10 wide, filled with the Button colour, plus a
        // 1-pixel frame.
        const int iconColumn = (list ? list->IconSizeX() : 16) + 10;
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
        // A menu separator starts right of the icon column, 14 pixels past the icon width.
        if (m_popup) {
            const cImageList* list = cImageList::FromHandle(m_menuImageList);
            const int left = r.left() + (list ? list->IconSizeX() : 16) + 14;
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
    // The button whose menu is open stays drawn pressed while that menu shows.
    const bool pressed = usable && (index == m_pressed || index == m_menuOpen);
    // Only Check and option styles draw a checked state, whatever the field holds on other styles.
    const bool checked = b->checked && (b->style == Check || b->style == Option || b->style == OptionAlways);
    // Chevron entries for the buttons of a toolbar show whether each one is visible.
    const bool chevronMark = m_bar && m_bar->key == QLatin1String("CHEVRON:ADDORREMOVE") &&
                             b->key.compare(QLatin1String("CHEVRON:ADDORREMOVE:RESET"), Qt::CaseInsensitive) != 0 &&
                             b->visible;
    const QColor highlight = pal.color(QPalette::Highlight);
    QColor hotFill = highlight;
    // A pressed item gets a stronger fill (alpha 110) than a merely hot one (60).
    hotFill.setAlpha(pressed ? 110 : 60);
    if (hot || pressed || (checked && !m_popup)) {
        // Style 0 on a bar uses Qt's shade panel, sunken when pressed or checked. Otherwise a
        // translucent highlight fill and border are drawn, and a checked item that is not hot gets
        // a fainter alpha of 35.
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
    const cImageList* list = cImageList::FromHandle(m_popup ? m_menuImageList : m_toolbarImageList);
    const QSize iconSize = list ? QSize(list->IconSizeX(), list->IconSizeY()) : QSize(16, 16);
    const QColor text = enabled ? pal.color(QPalette::WindowText) : pal.color(QPalette::Disabled, QPalette::WindowText);
    const int flags = Qt::TextShowMnemonic | Qt::AlignVCenter;

    if (m_popup) {
        const QRect iconRect(r.left() + PopupIconLeft, r.top() + (r.height() - iconSize.height()) / 2, iconSize.width(),
                             iconSize.height());
        // A grid cell from LayoutPopup is captionless, has no submenu and is no wider than icon +
        // 8; only its icon or colour box is drawn.
        if (b->caption.isEmpty() && !b->bar && r.width() <= iconSize.width() + 8) {
            // A grid cell: only the icon.
            const QRect cell(r.left() + (r.width() - iconSize.width()) / 2, r.top() + (r.height() - iconSize.height()) / 2,
                             iconSize.width(), iconSize.height());
            if (!icon.isNull()) painter.drawPixmap(cell, icon);
            else if (b->colorBox != OleColors::Default) painter.fillRect(cell.adjusted(2, 2, -2, -2), TranslateColor(b->colorBox, pal));
            return;
        }
        // Checked or chevron-marked rows without an icon show the style's check mark; with an icon
        // they frame it instead.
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
        // The caption runs from the caption column to the right margin; the shortcut is
        // right-aligned and stops short of the arrow column when there is a submenu.
        const QRect captionRect(r.left() + captionLeft, r.top(), r.width() - captionLeft - PopupRightMargin, r.height());
        painter.drawText(captionRect, flags | Qt::AlignLeft, PopupCaption(b));
        const QString shortcut = VirtualKeys::ShortcutText(b->shortcutKey, b->shortcutModifiers);
        if (!shortcut.isEmpty())
            painter.drawText(r.adjusted(0, 0, -(b->bar ? PopupArrowWidth : 0) - PopupRightMargin, 0),
                             Qt::AlignVCenter | Qt::AlignRight, shortcut);
        if (b->bar) {
            QStyleOption option;
            // An 8 × 8 right arrow sits 6 pixels left of the right margin, centred vertically.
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
    // A Split button's content stops 2 pixels before its drop part; a glyph button gives up
    // GlyphWidth at the right.
    if (b->style == Split) content.setRight(item.dropRect.left() - 2);
    else if (b->bar && b->showDropDownInToolbar && !m_mainMenu) content.setRight(content.right() - GlyphWidth);
    const bool showCaption = b->showCaptionInToolbar && !b->caption.isEmpty();
    const bool hasIcon = !icon.isNull() || b->colorBox != OleColors::Default;
    QRect iconRect;
    if (hasIcon) {
        // Text under the icon (position 1) centres the icon at the top; otherwise the icon is left
        // and centred vertically.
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
        // A caption beside an icon is left-aligned; a caption under the icon, or alone, is
        // centred.
        painter.drawText(captionRect, flags | (hasIcon && m_textPosition != 1 ? Qt::AlignLeft : Qt::AlignHCenter),
                         b->caption);
    }
    if (b->style == Split || (b->bar && b->showDropDownInToolbar && !m_mainMenu)) {
        const QRect glyph = b->style == Split ? item.dropRect : QRect(r.right() - GlyphWidth - 2, r.top(), GlyphWidth, r.height());
        // A divider line between the main and drop parts of a Split button shows only while it is
        // hot or pressed.
        if (b->style == Split && (hot || pressed)) {
            painter.setPen(highlight);
            painter.drawLine(glyph.left(), glyph.top() + 2, glyph.left(), glyph.bottom() - 2);
        }
        QStyleOption option;
        // A 7 × 5 down arrow centred in the glyph area, coloured like the text.
        option.rect = QRect(glyph.center().x() - 3, glyph.center().y() - 2, 7, 5);
        option.palette = pal;
        option.palette.setColor(QPalette::ButtonText, text);
        option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
    }
}

// ---- mouse ----

void CommandBar::SetHot(int index) {
    // Repaints only on a real change.
    if (index == m_hot) return;
    m_hot = index;
    update();
}

void CommandBar::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enabled || Program().IgnoresMouse(this)) return;
    const int index = ItemAt(event->position().toPoint());
    const CommandButtonRecord* button = index >= 0 ? m_items[size_t(index)].button : nullptr;
    // Separators are never hot; disabled items can be hot only in a popup.
    const bool canBeHot = button && button->style != Separator && (button->enabled || m_popup);
    CommandBarProgram& program = Program();
    // This condition holds on the source bar in menu mode with its menu open, when the pointer
    // reaches another enabled button with a drop-down.
    if (!m_popup && program.menuMode && program.source == this && m_menuOpen >= 0 && canBeHot && index != m_menuOpen &&
        button->bar && button->enabled) {
        // With a menu open, pointing at another button of the bar opens its menu at once.
        program.CloseMenus(0, true);
        SetHot(index);
        OpenMenu(index, false);
        return;
    }
    // While this bar's own menu is open, moving over the bar leaves the hot item alone.
    if (m_menuOpen >= 0 && !m_popup) return;
    SetHot(canBeHot ? index : -1);
    // Each move restarts the 250 ms delay, so a submenu opens only once the pointer rests on a
    // row.
    if (m_popup) m_menuPopup.start();
    m_lostMouse.start();
}

void CommandBar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // The hot item is kept while this widget has a menu open, or while it is the tracked bar in
    // menu mode.
    if (m_menuOpen >= 0 || (Program().menuMode && Program().tracked == this && !m_popup)) return;
    if (m_popup && m_menuOpen >= 0) return;
    SetHot(-1);
}

void CommandBar::mousePressEvent(QMouseEvent* event) {
    if (!m_enabled || Program().IgnoresMouse(this)) return;
    bool onDrop = false;
    const int index = ItemAt(event->position().toPoint(), &onDrop);
    // Right presses emit RightClick with widget-local coordinates, and with nullopt when no item
    // is under the pointer.
    if (event->button() == Qt::RightButton) {
        std::optional<cButton> button;
        if (index >= 0) button = cButton(this, m_items[size_t(index)].button->key);
        emit RightClick(button, int(event->position().x()), int(event->position().y()));
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    m_pressed = index;
    m_pressedOnDrop = onDrop;
    if (index >= 0) {
        CommandButtonRecord* button = m_items[size_t(index)].button;
        // Drop-downs open on press: anywhere on an ordinary button, but only on the drop part of a
        // Split button.
        if (button->bar && button->enabled && button->visible && (button->style != Split || onDrop)) {
            if (m_menuOpen == index) {
                Program().CloseMenus();  // a second press on the button closes its menu
            } else {
                bool cancel = false;
                // The flag is passed by reference, so a directly connected handler can set it to
                // keep the menu shut.
                emit ButtonDropDown(cButton(this, button->key), cancel);
                if (!cancel) OpenMenu(index, false);
            }
        }
    }
    update();
}

void CommandBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The press is copied and cleared, and the widget repainted, before the enabled checks, so a
    // press is never left drawn pressed.
    const int pressed = m_pressed;
    const bool pressedOnDrop = m_pressedOnDrop;
    m_pressed = -1;
    update();
    if (!m_enabled || Program().IgnoresMouse(this)) return;
    bool onDrop = false;
    const int index = ItemAt(event->position().toPoint(), &onDrop);
    // A click needs the release over the same item and the same part as the press. Example:
    // pressing a Split button's main part and releasing on its drop part chooses nothing.
    if (index < 0 || index != pressed || onDrop != pressedOnDrop) return;
    if (m_items[size_t(index)].button->style == Split && onDrop) return;  // the drop part only opens
    Choose(index);
}

bool CommandBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = ItemAt(help->pos());
        // The tooltip is built per item from the button's tooltip and shortcut. Empty text hides
        // any tip showing, and the event is always consumed.
        const QString tip = index >= 0 ? ToolTipText(cButton(this, m_items[size_t(index)].button->key)) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    // A changed system setting (style, palette, application font) lays the bar out again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ApplicationFontChange)
        Relayout();
    return QWidget::event(event);
}

// ---- choosing and menus ----

void CommandBar::Choose(int index) {
    // Out-of-range indexes are ignored.
    if (index < 0 || size_t(index) >= m_items.size()) return;
    ChooseButton(m_items[size_t(index)].button);
}

bool CommandBar::IsOption(const CommandButtonRecord* button) {
    return button->style == Option || button->style == OptionAlways;
}

// Example: for A in [Sep, A opt, C check, B opt, Sep, D opt] the group is A and B; D is behind the
// second separator. A button not on the bar gets an empty group.
std::vector<CommandButtonRecord*> CommandBar::OptionGroup(const CommandBarRecord* bar, const CommandButtonRecord* button) {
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
    // The group is cleared on every bar that holds the button, so one choice can uncheck options
    // on several bars.
    for (CommandBarRecord* bar : button->bars)
        for (CommandButtonRecord* other : OptionGroup(bar, button)) other->checked = false;
    button->checked = true;
}

void CommandBar::ChooseButton(CommandButtonRecord* button) {
    // The icon test reads the list this widget shows, for Choosable's Panel rule.
    const cImageList* list = cImageList::FromHandle(m_popup ? m_menuImageList : m_toolbarImageList);
    const bool hasIcon = list && button->iconIndex >= 0 && !list->ItemPicture(button->iconIndex).isNull();
    if (!Choosable(button, !Horizontal(), hasIcon)) return;
    CommandBarProgram& program = Program();
    const QString key = button->key;
    CommandBarRecord* bar = m_bar;  // closing the menus takes it from a popup
    // A toolbar button listed in the chevron menu is shown or hidden.
    const bool chevronEntry = bar && bar->key == QLatin1String("CHEVRON:ADDORREMOVE") &&
                              key.compare(QLatin1String("CHEVRON:ADDORREMOVE:RESET"), Qt::CaseInsensitive) != 0;
    // True when this widget currently has the chosen button's own menu open.
    const bool ownMenuOpen = m_menuOpen >= 0 && size_t(m_menuOpen) < m_items.size() && m_items[size_t(m_menuOpen)].button == button;
    // Choosing a button without a submenu ends menu mode before any state changes or events.
    if (program.menuMode && !button->bar) program.EndMenuMode();
    if (chevronEntry) {
        // A chevron list entry toggles its toolbar button's visibility and returns without a
        // ButtonClick.
        button->visible = !button->visible;
        program.ButtonChanged(button);
        return;
    }
    // Check toggles and options become checked before ButtonClick, so handlers see the new state.
    if (button->style == Check) {
        button->checked = !button->checked;
        program.ButtonChanged(button);
    } else if (IsOption(button)) {
        CheckOption(button);
        program.ButtonChanged(button);
    }
    // No ButtonClick while the button's own menu is open.
    if (ownMenuOpen) return;
    emit ButtonClick(cButton(this, key));
}

bool CommandBar::OpenMenu(int index, bool fromKeyboard) {
    if (index < 0 || size_t(index) >= m_items.size()) return false;
    CommandButtonRecord* button = m_items[size_t(index)].button;
    // False for an invalid index or a button without an enabled, visible drop-down bar.
    if (!button->bar || !button->enabled || !button->visible) return false;
    CommandBarProgram& program = Program();
    // From a popup, only menus deeper than this one close; from a bar, every open menu closes
    // first.
    if (m_popup) {
        const int level = program.LevelOf(this);
        if (level >= 0) program.CloseMenus(size_t(level) + 1);
    } else if (!program.stack.empty()) {
        program.CloseMenus(0, true);
    }
    const QRect item = m_items[size_t(index)].rect;
    const QPoint topLeft = mapToGlobal(item.topLeft());
    const QRect global(topLeft, item.size());
    QPoint at;
    // A submenu opens right of its popup, level with the row. A horizontal bar's menu opens below
    // the button, orientation 2 at the button (moved in OpenPopup), and other vertical bars to the
    // right.
    if (m_popup)
        at = QPoint(mapToGlobal(QPoint(width(), 0)).x(), global.top());
    else if (Horizontal())
        at = QPoint(global.left(), global.bottom() + 1);
    else if (m_orientation == 2)
        at = QPoint(global.left(), global.top());  // moved left of the bar once the size is known
    else
        at = QPoint(global.right() + 1, global.top());
    return OpenPopup(button->bar, at, index, fromKeyboard);
}

bool CommandBar::OpenPopup(CommandBarRecord* bar, const QPoint& at, int openerItem, bool fromKeyboard) {
    CommandBarProgram& program = Program();
    CommandBar* popup = program.TakePopupInstance();
    // Without a free popup instance nothing is emitted and false is returned.
    if (!popup) return false;
    // Emitted before the popup attaches and lays out the bar, so changes a directly connected
    // handler makes to that bar appear in the menu.
    emit BeforeShowMenu(cCommandBar(this, bar->key));

    popup->m_popup = true;
    popup->m_orientation = 0;
    popup->m_enabled = true;
    // The popup copies the opener's font and both image lists, so rows are measured and painted
    // the same way.
    popup->m_font = m_font;
    popup->QWidget::setFont(m_font);
    popup->m_toolbarImageList = m_toolbarImageList;
    popup->m_menuImageList = m_menuImageList;
    // A frameless tool window that stays on top and takes no focus, shown without activation, so
    // focus stays on the form.
    popup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    // A reused popup instance first drops any bar it showed before.
    popup->Detach();
    popup->Attach(bar);
    // The layout gives the size that placement below depends on.
    popup->Relayout();

    // Keep the menu inside the work area of its monitor.
    QPoint place = at;
    const QSize size = popup->size();
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all, the area is the menu's own rect, so the clamps leave the place
    // unchanged.
    const QRect area = screen ? screen->availableGeometry() : QRect(place, size);
    if (openerItem >= 0) {
        const QRect item(mapToGlobal(m_items[size_t(openerItem)].rect.topLeft()), m_items[size_t(openerItem)].rect.size());
        if (m_popup) {
            // A submenu that would pass the right edge opens to the left of this popup instead.
            if (place.x() + size.width() > area.right() + 1) place.setX(mapToGlobal(QPoint(0, 0)).x() - size.width());
        } else if (Horizontal()) {
            // A bar menu that would pass the bottom opens above the button instead.
            if (place.y() + size.height() > area.bottom() + 1) place.setY(item.top() - size.height());
        } else if (m_orientation == 2) {
            place.setX(item.left() - size.width());
        }
    }
    // Example: area 0 to 1919 wide, menu 200, x 1800: the bound is 1720, so x becomes 1720. qMax
    // keeps the bounds ordered when the menu is wider than the area, pinning it to the left edge.
    place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() + 1 - size.width())));
    place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() + 1 - size.height())));

    // Each stack entry records the popup, the widget that opened it and the opener item (-1 for
    // none).
    program.stack.push_back({popup, this, openerItem});
    program.menuMode = true;
    // Only a bar can become the source, and only when it opens the first menu or no source is set.
    if (!m_popup && (!program.source || program.stack.size() == 1)) program.source = this;
    program.tracked = popup;
    // The opener marks its item open, drawn pressed; a bar also makes it hot.
    if (openerItem >= 0) m_menuOpen = openerItem;
    if (!m_popup && openerItem >= 0) m_hot = openerItem;
    // A keyboard opening highlights the first usable row; a mouse opening highlights none.
    popup->m_hot = fromKeyboard ? popup->FirstRow() : -1;
    popup->move(place);
    popup->show();
    popup->raise();
    update();
    return true;
}

// x and y are screen coordinates and go straight to OpenPopup. With no opener item there is no
// flipping, only clamping to the work area.
void CommandBar::ShowPopupMenu(int x, int y, const cCommandBar& bar) {
    CommandBarRecord* record = bar.Find();
    Program().CloseMenus();
    Program().source = this;
    OpenPopup(record, QPoint(x, y), -1, false);
}

// Does nothing unless both the "CHEVRON" and "CHEVRON:ADDORREMOVE" bars exist.
void CommandBar::ShowChevronMenu(int x, int y) {
    CommandBarProgram& program = Program();
    CommandBarRecord* list = program.barKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON:ADDORREMOVE")));
    CommandBarRecord* chevron = program.barKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON")));
    if (!list || !chevron) return;
    CommandButtonRecord* separator = program.buttonKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON:ADDORREMOVE:SEPARATOR")));
    CommandButtonRecord* reset = program.buttonKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON:ADDORREMOVE:RESET")));
    // The list is rebuilt each time. Old entries are unlinked, this toolbar's non-separator
    // buttons are added in order, then the separator and reset buttons if they exist, and each
    // entry is relinked.
    for (CommandButtonRecord* b : list->buttons) b->bars.erase(std::remove(b->bars.begin(), b->bars.end(), list), b->bars.end());
    list->buttons.clear();
    if (m_bar)
        for (CommandButtonRecord* b : m_bar->buttons)
            if (b->style != Separator) list->buttons.push_back(b);
    for (CommandButtonRecord* b : {separator, reset})
        if (b) list->buttons.push_back(b);
    for (CommandButtonRecord* b : list->buttons)
        if (std::find(b->bars.begin(), b->bars.end(), list) == b->bars.end()) b->bars.push_back(list);
    // The menu opens from the "CHEVRON" bar with this widget as source, which PopupCaption uses
    // for the bar's title.
    program.CloseMenus();
    program.source = this;
    OpenPopup(chevron, QPoint(x, y), -1, false);
}

// Wraps around and skips hidden, invisible and separator items; from -1 it starts at the first
// (step 1) or the last (step -1). Example with 5 items: from 4 step 1 gives 0, from 0 step -1
// gives (0 − 1 + 5) % 5 = 4. After count tries without a match it returns -1.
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

// Letters compare case-folded, and the first match in order wins, so a repeated access key reaches
// only its first item.
int CommandBar::ItemWithAccessKey(QChar key) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const CommandButtonRecord* b = m_items[i].button;
        if (m_items[i].hidden || !b->visible || b->style == Separator) continue;
        const QChar access = AccessKey(b->caption);
        if (!access.isNull() && access.toCaseFolded() == key.toCaseFolded()) return int(i);
    }
    return -1;
}

// A drop-down item opens from the keyboard (first row highlighted) when enabled and does nothing
// when disabled; any other item goes through ChooseButton.
void CommandBar::ActivateItem(int index) {
    if (index < 0 || size_t(index) >= m_items.size()) return;
    CommandButtonRecord* button = m_items[size_t(index)].button;
    if (button->bar) {
        if (button->enabled) OpenMenu(index, true);
        return;
    }
    ChooseButton(button);
}

bool CommandBar::HandleMenuKey(int key, const QString& text) {
    CommandBarProgram& program = Program();
    // Text is preferred. Without it, key codes from Key_0 to Key_Z equal their character codes and
    // are used directly.
    const QChar character = !text.isEmpty() ? text.at(0)
                            : (key >= Qt::Key_0 && key <= Qt::Key_Z) ? QChar(key) : QChar();
    // In a popup every key is consumed.
    if (m_popup) {
        const int level = program.LevelOf(this);
        CommandBar* bar = program.source;
        switch (key) {
            case Qt::Key_Down: SetHot(NextRow(m_hot, 1)); return true;
            case Qt::Key_Up: SetHot(NextRow(m_hot, -1)); return true;
            case Qt::Key_Home: SetHot(NextRow(-1, 1)); return true;
            case Qt::Key_End: SetHot(NextRow(-1, -1)); return true;
            // Right opens the hot row's submenu. Otherwise, from the source bar's open menu, it
            // moves to the next usable button of that bar and opens its menu.
            case Qt::Key_Right:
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
                // In a submenu Left closes just that level. In a first-level menu it moves the
                // source bar to its previous menu.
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
            case Qt::Key_Escape:
                // Closes this popup and every deeper one; a popup not on the stack gives level -1,
                // which closes all.
                program.CloseMenus(size_t(qMax(level, 0)));
                return true;
            default:
                if (character.isLetterOrNumber()) {
                    const int index = ItemWithAccessKey(character);
                    if (index >= 0) {
                        SetHot(index);
                        ActivateItem(index);
                    }
                }
                return true;
        }
    }
    // The menu bar, highlighted for the keyboard. A vertical bar turns the arrows a quarter.
    int k = key;
    // Example: on a vertical bar Down moves to the next item, as Right does on a horizontal one,
    // and Right opens the hot item's menu.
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
            // Down and Up act only on a hot item with a drop-down bar.
            if (m_hot >= 0 && m_items[size_t(m_hot)].button->bar) ActivateItem(m_hot);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_hot >= 0) ActivateItem(m_hot);
            return true;
        case Qt::Key_Escape:
            // Escape on the bar ends menu mode entirely.
            program.EndMenuMode();
            return true;
        default:
            // An access key highlights and activates its item; unmatched keys are still consumed.
            if (character.isLetterOrNumber()) {
                const int index = ItemWithAccessKey(character);
                if (index >= 0) {
                    SetHot(index);
                    ActivateItem(index);
                }
            }
            return true;
    }
}
