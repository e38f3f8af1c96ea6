// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar widget: its properties, the bar it shows, its place on the form, and the mouse.

#include "controls/commandbar/CommandBar.h"

#include "controls/VirtualKeys.h"
#include "controls/cImageList.h"
#include "controls/commandbar/CommandBarInternal.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

// Mouse tracking makes mouseMoveEvent arrive without a pressed button, which the highlight and
// menu-switching logic below rely on. The instance joins the program-wide registry before its
// first Relayout, and the filter on the parent lets parent resizes re-dock it.
CommandBar::CommandBar(QWidget* parent) : QWidget(parent) {
    m_font = QFont(QStringLiteral("Tahoma"));
    m_font.setPointSizeF(8.25);
    QWidget::setFont(m_font);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    // While running, this timer reads the cursor position itself every 50 ms rather than relying
    // on leaveEvent alone. Once the cursor is outside, the timer stops. The highlight is kept
    // while menu mode tracks this instance or one of its menus is open, and cleared otherwise.
    m_lostMouse.setInterval(50);
    connect(&m_lostMouse, &QTimer::timeout, this, [this] {
        if (underMouse() || rect().contains(mapFromGlobal(QCursor::pos()))) return;
        m_lostMouse.stop();
        if (Program().menuMode && (Program().tracked == this || m_menuOpen >= 0)) return;
        SetHot(-1);
    });
    // Every mouse move inside a drop-down restarts this single-shot timer, so it fires only after
    // the pointer has rested 250 ms on one row.
    m_menuPopup.setInterval(250);
    m_menuPopup.setSingleShot(true);
    connect(&m_menuPopup, &QTimer::timeout, this, [this] {
        // m_hot is checked against m_items again because the rows may have been laid out anew
        // between the last move and the timeout.
        if (!m_popup || m_hot < 0 || size_t(m_hot) >= m_items.size()) return;
        CommandButtonRecord* button = m_items[size_t(m_hot)].button;
        // Resting on an enabled row with its own bar opens that submenu. Resting on any other row
        // closes every menu deeper than this one: a popup at level 1 closes levels 2 and up.
        if (button->bar && button->enabled) {
            if (m_menuOpen != m_hot) OpenMenu(m_hot, false);
        } else {
            const int level = Program().LevelOf(this);
            if (level >= 0) Program().CloseMenus(size_t(level) + 1);
        }
    });
    Program().Join(this);
    if (parent) parent->installEventFilter(this);
    Relayout();
}

CommandBar::~CommandBar() {
    // Detach runs first, so this instance leaves its bar's shownBy list before it leaves the
    // program registry.
    Detach();
    Program().Leave(this);
}

cButtons CommandBar::Buttons() { return cButtons(this); }
cCommandBars CommandBar::CommandBars() { return cCommandBars(this); }

std::optional<cCommandBar> CommandBar::Toolbar() {
    if (!m_bar) return std::nullopt;
    return cCommandBar(this, m_bar->key);
}

QWidget* CommandBar::Form() const {
    // The form is the key under which buttons remember which instance shows them. An instance
    // without a parent uses its own window.
    QWidget* parent = parentWidget();
    return parent ? parent->window() : const_cast<CommandBar*>(this)->window();
}

void CommandBar::Detach() {
    if (m_bar) {
        // Besides this instance, entries whose instance has been destroyed (null QPointers) are
        // dropped too.
        auto& shown = m_bar->shownBy;
        shown.erase(std::remove_if(shown.begin(), shown.end(),
                                   [this](const QPointer<CommandBar>& i) { return !i || i == this; }),
                    shown.end());
    }
    m_bar = nullptr;
    // The item list and every index are reset together, so no index can point into a list that is
    // gone.
    m_items.clear();
    m_hot = m_pressed = m_menuOpen = -1;
}

void CommandBar::Attach(CommandBarRecord* bar) {
    m_bar = bar;
    if (!bar) return;
    bar->shownBy.push_back(this);
    // Every button, and every button of their drop-down bars, learns that on this form this
    // instance shows it, unless another instance got there first.
    QWidget* form = Form();
    // The seen set visits each bar once, so a drop-down chain that leads back to an earlier bar (A
    // opens B, B opens A) ends instead of recursing without end.
    std::set<const CommandBarRecord*> seen;
    std::function<void(CommandBarRecord*)> record = [&](CommandBarRecord* b) {
        if (!b || !seen.insert(b).second) return;
        for (CommandButtonRecord* button : b->buttons) {
            // A null value covers both a missing entry for this form and an entry whose instance
            // was destroyed; in both cases this instance takes over.
            const QPointer<CommandBar> existing = button->shownOn.value(form);
            if (!existing) button->shownOn.insert(form, this);
            record(button->bar);
        }
    };
    record(bar);
    // Only the bar's own panel buttons are reparented here; buttons on its drop-down bars are not.
    for (CommandButtonRecord* button : bar->buttons)
        if (button->style == Panel && button->panelControl) button->panelControl->setParent(this);
}

void CommandBar::setToolbar(const std::optional<cCommandBar>& bar) {
    // The record is looked up before Detach, so a handle to an unknown bar throws while the
    // current bar is still attached. nullopt just detaches.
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

int CommandBar::Style() { return Program().style; }

void CommandBar::setStyle(int style) {
    // The style is shared by all instances, so each living one repaints; its layout is not redone.
    Program().style = style;
    for (const QPointer<CommandBar>& instance : Program().instances)
        if (instance) instance->update();
}

bool CommandBar::HideInfrequentlyUsed() { return Program().hideInfrequentlyUsed; }
void CommandBar::setHideInfrequentlyUsed(bool value) { Program().hideInfrequentlyUsed = value; }

void CommandBar::setFont(const QFont& font) {
    m_font = font;
    QWidget::setFont(font);
    Relayout();
}

void CommandBar::setEnabled(bool value) {
    m_enabled = value;
    update();
}

void CommandBar::setRedraw(bool value) {
    m_redraw = value;
    if (value) update();
}

// A null list stands for handle 0. Only the toolbar list triggers a relayout; the menu list is
// just stored.
void CommandBar::setMenuImageList(const cImageList* list) { setMenuImageList(list ? list->hIml() : 0); }
void CommandBar::setMenuImageList(qintptr hIml) { m_menuImageList = hIml; }

void CommandBar::setToolbarImageList(const cImageList* list) { setToolbarImageList(list ? list->hIml() : 0); }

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

void CommandBar::DockToParent() {
    QWidget* parent = parentWidget();
    // Drop-down instances and AlignNone are never docked. Docking keeps the bar's own thickness:
    // with an 800x600 parent and a height of 24, AlignBottom gives (0, 576, 800, 24).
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
    // Without a window, the conversion uses this instance's own coordinates.
    return (window ? window : const_cast<CommandBar*>(this))->mapToGlobal(point);
}

QPoint CommandBar::ScreenCoordinatesToClient(const QPoint& point, QWidget* window) const {
    return (window ? window : const_cast<CommandBar*>(this))->mapFromGlobal(point);
}

QImage CommandBar::AdjustImage(const QImage& image, int hue, int luminance, int saturation) {
    // Converting to ARGB32 lets each scanline be read as QRgb values.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            QColor color = QColor::fromRgba(line[x]);
            float h, s, l, a;
            color.getHslF(&h, &s, &l, &a);
            // Hue moves by hue/360 of a turn and wraps, and the +1 keeps shifts down to -360
            // non-negative. For example, 0.9 with 72 gives fmod(2.1, 1) = 0.1, and 0.1 with -72
            // gives 0.9. Achromatic pixels report h = -1, are left unshifted and are written back
            // with hue 0.
            if (h >= 0) h = std::fmod(h + hue / 360.0f + 1.0f, 1.0f);
            // Luminance and saturation move by the given percent of the distance to 1 when
            // positive, or to 0 when negative. For example, l = 0.4 with 50 gives 0.7 and with -50
            // gives 0.2; ±100 reaches the end exactly.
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
    // The adjusted picture replaces the stored one, so repeated calls compound.
    m_background = QPixmap::fromImage(AdjustImage(m_background.toImage(), hue, luminance, saturation));
    update();
}

QString CommandBar::ToolTipText(const cButton& button) {
    // Find throws ControlError when the button's key no longer exists.
    const CommandButtonRecord* record = button.Find();
    QString text = record->toolTip;
    // An empty shortcut text leaves the tip as it is, so a button without a shortcut shows only
    // its tooltip text.
    const QString shortcut = VirtualKeys::ShortcutText(record->shortcutKey, record->shortcutModifiers);
    //: a button's tool tip, then its shortcut ("Open (Ctrl+O)")
    if (!shortcut.isEmpty()) text = tr("%1 (%2)").arg(text, shortcut);
    return text;
}

void CommandBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Relayout comes before the signal, so Resize handlers already see the new item rectangles.
    Relayout();
    emit Resize();
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the parent re-dock the bar. Every event is still passed on and never
    // consumed.
    if (watched == parentWidget() && event->type() == QEvent::Resize) DockToParent();
    return QWidget::eventFilter(watched, event);
}

int CommandBar::ItemAt(const QPoint& point, bool* onDropPart) const {
    // Items are searched in layout order, and the first visible one containing the point wins.
    // onDropPart is written only on a hit, so callers start it at false.
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.hidden || !item.rect.contains(point)) continue;
        if (onDropPart) *onDropPart = item.dropRect.contains(point);
        return int(i);
    }
    return -1;
}

QRect CommandBar::ButtonRect(const QString& key) const {
    for (const Item& item : m_items)
        if (!item.hidden && item.button->key.compare(key, Qt::CaseInsensitive) == 0) return item.rect;
    return {};
}

std::optional<cButton> CommandBar::HotButton() {
    // m_hot is bounds-checked because the items may have been rebuilt after it was set.
    if (m_hot < 0 || size_t(m_hot) >= m_items.size()) return std::nullopt;
    return cButton(this, m_items[size_t(m_hot)].button->key);
}

// ---- mouse ----

void CommandBar::SetHot(int index) {
    // This is called on every mouse move, so an unchanged index skips the repaint.
    if (index == m_hot) return;
    m_hot = index;
    update();
}

void CommandBar::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enabled || Program().IgnoresMouse(this)) return;
    const int index = ItemAt(event->position().toPoint());
    const CommandButtonRecord* button = index >= 0 ? m_items[size_t(index)].button : nullptr;
    // Separators never light up, and disabled buttons light up only in drop-downs.
    const bool canBeHot = button && button->style != Separator && (button->enabled || m_popup);
    CommandBarProgram& program = Program();
    // Menu-bar switching applies only to the instance that started menu mode, with one of its
    // menus open, when the pointer reaches a different enabled button that owns a bar.
    if (!m_popup && program.menuMode && program.source == this && m_menuOpen >= 0 && canBeHot && index != m_menuOpen &&
        button->bar && button->enabled) {
        // With a menu open, pointing at another button of the bar opens its menu at once.
        program.CloseMenus(0, true);
        SetHot(index);
        OpenMenu(index, false);
        return;
    }
    // While one of a bar's menus is open, the bar's highlight stays on the opener.
    if (m_menuOpen >= 0 && !m_popup) return;
    SetHot(canBeHot ? index : -1);
    // In a drop-down, each move restarts the submenu delay.
    if (m_popup) m_menuPopup.start();
    m_lostMouse.start();
}

void CommandBar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // The highlight stays while a menu of this instance is open, or while menu mode tracks this
    // bar when it is not a drop-down.
    if (m_menuOpen >= 0 || (Program().menuMode && Program().tracked == this && !m_popup)) return;
    if (m_popup && m_menuOpen >= 0) return;
    SetHot(-1);
}

void CommandBar::mousePressEvent(QMouseEvent* event) {
    if (!m_enabled || Program().IgnoresMouse(this)) return;
    bool onDrop = false;
    const int index = ItemAt(event->position().toPoint(), &onDrop);
    // A right press reports the button under the pointer, or nullopt when off any button, in this
    // instance's coordinates, and goes no further.
    if (event->button() == Qt::RightButton) {
        std::optional<cButton> button;
        if (index >= 0) button = cButton(this, m_items[size_t(index)].button->key);
        emit RightClick(button, int(event->position().x()), int(event->position().y()));
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // The press is remembered together with its part, so the release can be matched to it.
    m_pressed = index;
    m_pressedOnDrop = onDrop;
    if (index >= 0) {
        CommandButtonRecord* button = m_items[size_t(index)].button;
        // A split button opens its menu only from its drop part; other buttons with a bar open it
        // from anywhere on the button.
        if (button->bar && button->enabled && button->visible && (button->style != Split || onDrop)) {
            if (m_menuOpen == index) {
                Program().CloseMenus();  // a second press on the button closes its menu
            } else {
                bool cancel = false;
                // A ButtonDropDown handler may set cancel to keep the menu shut.
                emit ButtonDropDown(cButton(this, button->key), cancel);
                if (!cancel) OpenMenu(index, false);
            }
        }
    }
    update();
}

void CommandBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int pressed = m_pressed;
    const bool pressedOnDrop = m_pressedOnDrop;
    // The pressed state is cleared and repainted before the enabled check, so the pressed look
    // never sticks.
    m_pressed = -1;
    update();
    if (!m_enabled || Program().IgnoresMouse(this)) return;
    bool onDrop = false;
    const int index = ItemAt(event->position().toPoint(), &onDrop);
    // A click counts only when released on the same item and the same part as pressed: pressing a
    // split button's drop part and releasing on its main part does nothing.
    if (index < 0 || index != pressed || onDrop != pressedOnDrop) return;
    if (m_items[size_t(index)].button->style == Split && onDrop) return;  // the drop part only opens
    Choose(index);
}

bool CommandBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The event is consumed (true), so QWidget shows no tooltip of its own. An item with an
        // empty tip, or no item at all, hides any shown tip.
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = ItemAt(help->pos());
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
