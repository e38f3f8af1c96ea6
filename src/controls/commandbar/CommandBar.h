// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/commandbar/CommandBarHandles.h"
#include "system/OleColors.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class cImageList;

// How a drop-down menu opens from what opened it: below a button of a horizontal bar, right or
// left of one of a vertical bar, beside a row of a menu, or at a point.
enum class PopupOpening { AtPoint, BelowBar, RightOfBar, LeftOfBar, BesideMenu };

// The top-left corner of a drop-down menu of a size on a monitor's work area. opener is the
// button that opens it in screen coordinates (beside a menu: the row across the whole menu; at a
// point: the point). A menu that would leave the area opens on the other side of its opener
// (above the bar, left of the menu); it is kept inside the area.
QPoint PlacePopup(PopupOpening opening, const QRect& opener, const QSize& size, const QRect& area);

// Shows one bar of commands: as a menu bar (MainMenu), as a toolbar, or, in a pooled spare
// instance turned into a top-level window, as a drop-down menu. Buttons and bars belong to the
// whole program; every instance reaches them through Buttons and CommandBars, and a change to a
// button shows at once wherever it stands. The first instance watches the keyboard of the
// application: Alt and access keys drive the menus, and shortcuts reach their buttons.
class CommandBar : public QWidget {
    Q_OBJECT

public:
    enum ButtonStyles { Normal = 0, Separator = 1, Split = 2, Panel = 3, Check = 4, OptionAlways = 5, Option = 6 };
    enum Alignments { AlignNone = 0, AlignTop = 1, AlignBottom = 2, AlignLeft = 3, AlignRight = 4 };

    explicit CommandBar(QWidget* parent = nullptr);
    ~CommandBar() override;

    cButtons Buttons();
    cCommandBars CommandBars();

    std::optional<cCommandBar> Toolbar();
    void setToolbar(const std::optional<cCommandBar>& bar);
    bool MainMenu() const { return m_mainMenu; }
    void setMainMenu(bool value);
    int Orientation() const { return m_orientation; }
    void setOrientation(int value);
    int ButtonTextPosition() const { return m_textPosition; }
    void setButtonTextPosition(int value);
    static int Style();
    static void setStyle(int style);
    static bool HideInfrequentlyUsed();
    static void setHideInfrequentlyUsed(bool value);
    QFont Font() const { return m_font; }
    void setFont(const QFont& font);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool value);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool value);
    // Write-only: an image list object or its handle.
    void setMenuImageList(const cImageList* list);
    void setMenuImageList(qintptr hIml);
    void setToolbarImageList(const cImageList* list);
    void setToolbarImageList(qintptr hIml);
    int IdealSize() const;
    QWidget* hWnd() { return this; }
    QPixmap BackgroundImage() const { return m_background; }
    void setBackgroundImage(const QPixmap& picture);
    QColor CustomColor() const { return m_customColor; }
    void setCustomColor(const QColor& color);
    QColor StyleColor() const { return m_styleColor; }
    void setStyleColor(const QColor& color);
    bool UseStyleColor() const { return m_useStyleColor; }
    void setUseStyleColor(bool value);
    int Align() const { return m_align; }
    void setAlign(int align);

    void ShowPopupMenu(int x, int y, const cCommandBar& bar);
    void ShowChevronMenu(int x, int y);
    QPoint ClientCoordinatesToScreen(const QPoint& point, QWidget* window = nullptr) const;
    QPoint ScreenCoordinatesToClient(const QPoint& point, QWidget* window = nullptr) const;
    // Hue (degrees), luminance and saturation (-100..100) changed.
    static QImage AdjustImage(const QImage& image, int hue, int luminance, int saturation);
    void AdjustBackgroundImage(int hue, int luminance, int saturation);

    bool IsPopup() const { return m_popup; }
    // Where a button stands on this instance, in its own coordinates; empty when the instance
    // does not show it or it did not fit.
    QRect ButtonRect(const QString& key) const;
    // The button highlighted by the pointer or the keyboard, if any.
    std::optional<cButton> HotButton();
    // The tooltip the instance shows for a button: its text and, with a shortcut, " (Ctrl+O)".
    static QString ToolTipText(const cButton& button);

signals:
    void ButtonClick(cButton button);
    void ButtonDropDown(cButton button, bool& cancel);
    void BeforeShowMenu(cCommandBar bar);
    void AfterShowMenu(cCommandBar bar);
    void RequestNewInstance(CommandBar*& instance);
    void Resize();
    void RightClick(std::optional<cButton> button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CommandBarProgram;
    friend class cButton;
    friend class cButtons;
    friend class cCommandBars;
    friend class cCommandBar;
    friend class cCommandBarButtons;

    struct Item {
        CommandButtonRecord* button = nullptr;
        QRect rect;
        QRect dropRect;  // the split button's drop-down part
        bool hidden = false;
    };

    void Attach(CommandBarRecord* bar);
    void Detach();
    void Relayout();
    void LayoutBar();
    void LayoutPopup();
    // The caption a drop-down row shows (the chevron's bar entry names its toolbar).
    QString PopupCaption(const CommandButtonRecord* b) const;
    QSize ButtonSize(const CommandButtonRecord* button) const;
    // A caption's width in the bar's font, measured once: a bar is laid out again at every change
    // of its buttons, many times while a window is built.
    int TextWidth(const QString& text) const;
    bool Horizontal() const { return m_orientation == 0 || m_orientation == 3; }
    int ItemAt(const QPoint& point, bool* onDropPart = nullptr) const;
    QPixmap IconFor(const CommandButtonRecord* button, bool enabled) const;
    // The image list of what this instance shows (drop-down rows or bar buttons), the size of
    // its images (16 px without one), and whether it holds a button's picture.
    const cImageList* Images() const;
    QSize ImageSize() const;
    bool HasPicture(const CommandButtonRecord* button) const;
    QWidget* Form() const;
    void DockToParent();
    struct ItemLook;
    void PaintItem(QPainter& painter, const Item& item, int index) const;
    void PaintSeparator(QPainter& painter, const QRect& r) const;
    void PaintHighlight(QPainter& painter, const QRect& r, const ItemLook& look) const;
    void PaintArrow(QPainter& painter, QStyle::PrimitiveElement arrow, const QRect& where, const ItemLook& look) const;
    void PaintPopupRow(QPainter& painter, const Item& item, const ItemLook& look) const;
    void PaintBarButton(QPainter& painter, const Item& item, const ItemLook& look) const;

    // menus and choosing
    void Choose(int index);
    void ChooseButton(CommandButtonRecord* button);
    // Option groups: the option buttons of a run between separators. Checking one clears the
    // others of its group on every bar that holds it.
    static bool IsOption(const CommandButtonRecord* button);
    static std::vector<CommandButtonRecord*> OptionGroup(const CommandBarRecord* bar,
                                                         const CommandButtonRecord* button);
    static void CheckOption(CommandButtonRecord* button);
    bool OpenMenu(int index, bool fromKeyboard);
    // Opens the item's menu (first row highlighted) or, for a button without one, chooses it.
    void ActivateItem(int index);
    bool OpenPopup(CommandBarRecord* bar, PopupOpening opening, const QRect& opener, int openerItem, bool fromKeyboard);
    void SetHot(int index);
    int NextRow(int from, int step) const;
    int FirstRow() const;
    int ItemWithAccessKey(QChar key) const;
    // In menu mode, a letter or digit highlights and activates the row it marks.
    void ActivateAccessKey(QChar character);
    bool HandleMenuKey(int qtKey, const QString& text);

    CommandBarRecord* m_bar = nullptr;
    std::vector<Item> m_items;
    bool m_mainMenu = false;
    int m_orientation = 0;
    int m_textPosition = 0;
    QFont m_font;
    mutable QFont m_measuredFont;              // the font the widths below are of
    mutable QHash<QString, int> m_textWidths;  // by text
    bool m_enabled = true;
    bool m_redraw = true;
    qintptr m_menuImageList = 0;
    qintptr m_toolbarImageList = 0;
    QPixmap m_background;
    QColor m_customColor;
    QColor m_styleColor;
    bool m_useStyleColor = false;
    int m_align = AlignNone;
    bool m_popup = false;
    int m_hot = -1;
    int m_pressed = -1;
    bool m_pressedOnDrop = false;
    int m_menuOpen = -1;  // the item whose drop-down menu is open
    int m_idealSize = 0;
    QTimer m_lostMouse;  // tmrLostMouse
    QTimer m_menuPopup;  // tmrMenuPopup
    bool m_layingOut = false;
};

// An empty companion of the command bar, without behaviour of its own.
class CommandBarDock : public QWidget {
    Q_OBJECT

public:
    explicit CommandBarDock(QWidget* parent = nullptr) : QWidget(parent) {}
};
