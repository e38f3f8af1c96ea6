// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Statusbar.h"

#include <qdrawutil.h>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <cmath>

namespace {

// Width reserved at the right for the size grip; LayoutPanels takes it off the width the panels
// may use.
constexpr int GripWidth = 20;

// The bar's font: the face, the size brought to whole points, weight 700 or 400.
QFont BarFont(const QFont& font) {
    QFont bar = font;
    // A fractional size is rounded half away from zero, so 9.5 points becomes 10, and the result
    // is never below 1.
    bar.setPointSize(qMax(1, int(std::lround(font.pointSizeF() > 0 ? font.pointSizeF() : font.pointSize()))));
    // Any font that reports bold() becomes exactly Bold, and every other weight becomes Normal.
    bar.setWeight(font.bold() ? QFont::Bold : QFont::Normal);
    return bar;
}

}  // namespace

// m_font keeps the font as given, so Font() reads it back unchanged; the widget itself paints with
// the BarFont form.
Statusbar::Statusbar(QWidget* parent) : QWidget(parent) {
    // The control starts with the font of the form that holds it.
    m_font = parent ? parent->font() : QWidget::font();
    QWidget::setFont(BarFont(m_font));
    setAttribute(Qt::WA_Hover, false);
}

// Before this call, panel and icon calls do nothing. Filtering the parent's events lets a parent
// resize re-dock the bar. Dock's setGeometry then raises resizeEvent, which places the grip and
// lays out the panels.
bool Statusbar::Initialize(bool SizeGrip, bool ToolTips) {
    if (m_initialized) return false;
    m_initialized = true;
    m_sizeGrip = SizeGrip;
    m_toolTips = ToolTips;
    PlaceSizeGrip();
    if (parentWidget()) parentWidget()->installEventFilter(this);
    Dock();
    show();
    return true;
}

// One text line plus 8 pixels, so a 15-pixel line gives a 23-pixel bar.
int Statusbar::NaturalHeight() const { return QFontMetrics(QWidget::font()).height() + 8; }

QSize Statusbar::sizeHint() const { return {200, NaturalHeight()}; }

void Statusbar::Dock() {
    if (!m_initialized) return;
    // Spans the parent's full width along its bottom edge; without a parent, only the height is
    // set.
    if (QWidget* parent = parentWidget())
        setGeometry(0, parent->height() - NaturalHeight(), parent->width(), NaturalHeight());
    else
        resize(width(), NaturalHeight());
}

// Creates or deletes the grip to match m_sizeGrip. The grip is a child widget, so the bar destroys
// it along with itself.
void Statusbar::PlaceSizeGrip() {
    if (m_sizeGrip && !m_grip) {
        m_grip = new QSizeGrip(this);
        m_grip->show();
    } else if (!m_sizeGrip && m_grip) {
        delete m_grip;
        m_grip = nullptr;
    }
    if (m_grip) m_grip->setGeometry(width() - GripWidth, 0, GripWidth, height());
}

void Statusbar::setSizeGrip(bool value) {
    if (value == m_sizeGrip) return;
    m_sizeGrip = value;
    // Before Initialize, only the flag is stored; Initialize places the grip from it.
    if (!m_initialized) return;
    // The bar is made again: panels keep their settings and take their icons again.
    PlaceSizeGrip();
    for (Panel& panel : m_panels)
        if (panel.iconIndex >= m_icons.size()) panel.iconIndex = -1;
    QWidget::setFont(BarFont(m_font));
    LayoutPanels();
}

void Statusbar::setFont(const QFont& font) {
    m_font = font;
    QWidget::setFont(BarFont(font));
    // The natural height depends on the font, so the bar is docked again.
    Dock();
    LayoutPanels();
}

Statusbar::Panel* Statusbar::At(int panel) {
    // Panel numbers are 1-based, so panel n is element n-1; out of range, or before Initialize,
    // gives null.
    if (!m_initialized || panel < 1 || panel > m_panels.size()) return nullptr;
    return &m_panels[panel - 1];
}

const Statusbar::Panel* Statusbar::At(int panel) const {
    if (!m_initialized || panel < 1 || panel > m_panels.size()) return nullptr;
    return &m_panels[panel - 1];
}

void Statusbar::AddPanel(int Style, int MinWidth, int Width, int Autosize, const QString& Text, const QString& TipText,
                         int IconIndex) {
    if (!m_initialized) return;
    Panel panel;
    panel.style = Style;
    panel.minWidth = qMax(0, MinWidth);
    // The width is never below the minimum, so the defaults (MinWidth 100, Width 0) give a width
    // of 100.
    panel.width = qMax(Width, panel.minWidth);
    panel.autosize = Autosize;
    panel.text = Text;
    panel.tipText = TipText;
    // An index outside the icon list means no icon.
    panel.iconIndex = IconIndex >= 0 && IconIndex < m_icons.size() ? IconIndex : -1;
    m_panels.append(panel);
    LayoutPanels();
}

void Statusbar::RemovePanel(int panel) {
    if (!At(panel)) return;
    m_panels.removeAt(panel - 1);
    LayoutPanels();
    update();
}

int Statusbar::PanelCount() const { return m_initialized ? int(m_panels.size()) : 0; }

QString Statusbar::PanelText(int panel) const {
    const Panel* p = At(panel);
    return p ? p->text : QString();
}

void Statusbar::setPanelText(int panel, const QString& text) {
    Panel* p = At(panel);
    if (!p) return;
    p->text = text;
    LayoutPanels();
}

QString Statusbar::PanelTipText(int panel) const {
    const Panel* p = At(panel);
    return p ? p->tipText : QString();
}

void Statusbar::setPanelTipText(int panel, const QString& text) {
    if (Panel* p = At(panel)) p->tipText = text;
}

int Statusbar::PanelStyle(int panel) const {
    const Panel* p = At(panel);
    return p ? p->style : 0;
}

void Statusbar::setPanelStyle(int panel, int style) {
    if (Panel* p = At(panel)) {
        p->style = style;
        update();
    }
}

int Statusbar::PanelMinWidth(int panel) const {
    const Panel* p = At(panel);
    return p ? p->minWidth : 0;
}

void Statusbar::setPanelMinWidth(int panel, int width) {
    if (Panel* p = At(panel)) {
        p->minWidth = qMax(0, width);
        LayoutPanels();
    }
}

int Statusbar::PanelWidth(int panel) const {
    const Panel* p = At(panel);
    return p ? p->width : 0;
}

void Statusbar::setPanelWidth(int panel, int width) {
    Panel* p = At(panel);
    // A width at or below the minimum is ignored, not clamped: with a minimum of 100, 100 is
    // dropped and 101 is taken. Spring and contents panels have their width recomputed by
    // LayoutPanels anyway.
    if (!p || width <= p->minWidth) return;
    p->width = width;
    LayoutPanels();
}

int Statusbar::PanelAutosize(int panel) const {
    const Panel* p = At(panel);
    return p ? p->autosize : 0;
}

void Statusbar::setPanelAutosize(int panel, int mode) {
    if (Panel* p = At(panel)) {
        p->autosize = mode;
        LayoutPanels();
    }
}

int Statusbar::PanelIconIndex(int panel) const {
    const Panel* p = At(panel);
    // An unknown panel reads as 0, although a panel without an icon holds -1.
    return p ? p->iconIndex : 0;
}

void Statusbar::setPanelIconIndex(int panel, int index) {
    if (Panel* p = At(panel)) {
        p->iconIndex = index >= 0 && index < m_icons.size() ? index : -1;
        LayoutPanels();
    }
}

bool Statusbar::GetPanelRect(int panel, int& left, int& top, int& right, int& bottom) const {
    const Panel* p = At(panel);
    if (!p) return false;
    // The left edge is the previous panel's right edge, both from the last layout.
    left = panel == 1 ? 0 : m_panels[panel - 2].right;
    right = p->right;
    top = 0;
    bottom = height();
    return true;
}

bool Statusbar::InitializeIconList(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    m_iconSize = QSize(width, height);
    // Earlier icons are dropped, so new indices start again at 0.
    m_icons.clear();
    m_iconList = true;
    return true;
}

int Statusbar::AddIcon(const QIcon& icon) {
    if (!m_initialized || !m_iconList || icon.isNull()) return 0;
    m_icons.append(icon);
    return int(m_icons.size()) - 1;
}

// Three passes. The first sizes contents panels, totals every non-spring width and counts springs.
// The second splits what is left among the springs. The third turns widths into running right
// edges, capped at the available width. For example: 401 pixels, one fixed 100-pixel panel and two
// springs gives a share of (401-100)/2 = 150. The total is then 400, so the last spring gets 151.
void Statusbar::LayoutPanels() {
    if (m_panels.isEmpty()) {
        update();
        return;
    }
    const int available = width() - (m_sizeGrip ? GripWidth : 0);
    const QFontMetrics metrics(QWidget::font());
    int used = 0;
    int springs = 0;
    for (Panel& panel : m_panels) {
        switch (panel.autosize) {
            case AutosizeSpring: ++springs; break;
            case AutosizeContents: {
                // Contents width: 8 pixels of margin, plus the text's advance, plus 20 for an
                // icon, but never below the minimum.
                int fit = 8;
                if (!panel.text.isEmpty()) fit += metrics.horizontalAdvance(panel.text);
                if (panel.iconIndex >= 0) fit += 20;
                panel.width = qMax(fit, panel.minWidth);
                used += panel.width;
                break;
            }
            default: used += panel.width; break;
        }
    }
    if (springs > 0) {
        // When the other panels already overrun the bar, the share is negative, and each spring
        // falls back to its minimum.
        const int share = (available - used) / springs;
        Panel* lastSpring = nullptr;
        int total = 0;
        for (Panel& panel : m_panels) {
            if (panel.autosize == AutosizeSpring) {
                panel.width = qMax(share, panel.minWidth);
                lastSpring = &panel;
            }
            total += panel.width;
        }
        // The last spring panel, wherever it stands, takes what the shares left over, so that
        // the panels reach exactly to the available width.
        if (total < available) lastSpring->width += available - total;
    }
    int right = 0;
    for (Panel& panel : m_panels) {
        // Panels past the available width end up with zero width, and paintEvent skips them.
        right = qMin(right + panel.width, available);
        panel.right = right;
    }
    update();
}

// Answers 0 for a point in no panel, such as a point over the grip or past the last panel. A
// zero-width panel can never be hit.
int Statusbar::PanelAt(const QPoint& point) const {
    int left = 0;
    for (int i = 0; i < m_panels.size(); ++i) {
        if (point.x() >= left && point.x() < m_panels[i].right) return i + 1;
        left = m_panels[i].right;
    }
    return 0;
}

// No range check, so callers must pass a panel from 1 to the panel count.
QRect Statusbar::PanelRect(int panel) const {
    const int left = panel > 1 ? m_panels[panel - 2].right : 0;
    return QRect(left, 0, m_panels[panel - 1].right - left, height());
}

QRect Statusbar::PanelTextRect(int panel) const {
    // Insets of 3 pixels at the sides and 1 at the top and bottom, then the icon (16 wide without
    // a set icon size) plus a 4-pixel gap, as in paintEvent.
    QRect inner = PanelRect(panel).adjusted(3, 1, -3, -1);
    const Panel& p = m_panels[panel - 1];
    if (p.iconIndex >= 0 && p.iconIndex < m_icons.size())
        inner.setLeft(inner.left() + (m_iconSize.isValid() ? m_iconSize.width() : 16) + 4);
    return inner;
}

QString Statusbar::ShownText(int panel) const {
    // A text too long for its panel loses its middle, so that both ends of a path stay.
    return QFontMetrics(font(), this)
        .elidedText(m_panels[panel - 1].text, Qt::ElideMiddle, PanelTextRect(panel).width());
}

void Statusbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    for (int index = 1; index <= m_panels.size(); ++index) {
        const Panel& panel = m_panels.at(index - 1);
        const QRect rect = PanelRect(index);
        if (rect.width() <= 0) continue;
        // Raised wins if both bits are set. StyleSunken is 0, so any style without a border bit
        // draws a sunken frame.
        if (panel.style & StyleRaised) {
            qDrawShadePanel(&painter, rect, palette(), false, 1);
        } else if (!(panel.style & StyleNoBorder)) {
            qDrawShadePanel(&painter, rect.adjusted(0, 1, -1, -1), palette(), true, 1);
        }
        QRect inner = rect.adjusted(3, 1, -3, -1);
        if (panel.iconIndex >= 0 && panel.iconIndex < m_icons.size()) {
            const QSize size = m_iconSize.isValid() ? m_iconSize : QSize(16, 16);
            // The icon is centred vertically: an inner height of 21 and an icon of 16 give an
            // offset of 2.
            const QRect iconRect(inner.left(), inner.top() + (inner.height() - size.height()) / 2, size.width(),
                                 size.height());
            m_icons[panel.iconIndex].paint(&painter, iconRect, Qt::AlignCenter,
                                           isEnabled() ? QIcon::Normal : QIcon::Disabled);
            inner.setLeft(iconRect.right() + 4);
        }
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // Clipping keeps the text inside the panel, clear of the next panel's border.
        painter.setClipRect(inner);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, ShownText(index));
        painter.setClipping(false);
    }
}

void Statusbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grip is moved before the layout so that both use the new width; Resize is emitted after
    // both.
    PlaceSizeGrip();
    LayoutPanels();
    emit Resize();
}

void Statusbar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first show also emits Resize, even when no resize follows it.
    if (!m_shownOnce) {
        m_shownOnce = true;
        emit Resize();
    }
}

void Statusbar::mouseReleaseEvent(QMouseEvent* event) {
    // The release that ends a double click is no click of its own.
    if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
        return;
    }
    // Left is 1, right is 2, and any other button emits nothing.
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
    const int panel = PanelAt(event->position().toPoint());
    if (button && panel) emit PanelClick(panel, button);
}

void Statusbar::mouseDoubleClickEvent(QMouseEvent* event) {
    m_afterDoubleClick = true;
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
    const int panel = PanelAt(event->position().toPoint());
    if (button && panel) emit PanelDblClick(panel, button);
}

bool Statusbar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int panel = PanelAt(help->pos());
        // The panel's tip text is shown only when tooltips were enabled at Initialize. Otherwise,
        // a panel whose text is elided shows the whole text either way. Returning true keeps
        // QWidget from handling the tooltip itself.
        if (m_toolTips && panel && !m_panels[panel - 1].tipText.isEmpty())
            QToolTip::showText(help->globalPos(), m_panels[panel - 1].tipText, this);
        else if (panel && ShownText(panel) != m_panels[panel - 1].text)
            QToolTip::showText(help->globalPos(), m_panels[panel - 1].text, this);  // the whole of a cut text
        else
            QToolTip::hideText();
        return true;
    }
    // The natural height follows the font, so the bar is docked again.
    if (event->type() == QEvent::FontChange) Dock();
    return QWidget::event(event);
}

bool Statusbar::eventFilter(QObject* watched, QEvent* event) {
    // Keeps the bar at the bottom of the parent. The base result is returned, so the parent still
    // gets its resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) Dock();
    return QWidget::eventFilter(watched, event);
}
