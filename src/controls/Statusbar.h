// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QSizeGrip;

// The bar along the bottom of a window: panels of text, each with an optional icon and
// tooltip, laid out from left to right with fixed, spring and fit-the-contents widths. What a
// panel's text was last set to always reads back exactly, however narrow the panel.
class Statusbar : public QWidget {
    Q_OBJECT

public:
    // Where panel (1-based) lies, where its text goes, and the text as painted there: elided
    // in the middle when it does not fit (PanelText still gives it whole).
    QRect PanelRect(int panel) const;
    QRect PanelTextRect(int panel) const;
    QString ShownText(int panel) const;

    enum PanelStyles { StyleSunken = 0, StyleNoBorder = 0x100, StyleRaised = 0x200 };
    enum AutosizeModes { AutosizeNone = 0, AutosizeSpring = 1, AutosizeContents = 2 };

    explicit Statusbar(QWidget* parent = nullptr);

    // Makes the bar: docked to the bottom of the parent at its natural height. A second call
    // changes nothing and answers false.
    bool Initialize(bool SizeGrip = false, bool ToolTips = false);
    void AddPanel(int Style = 0, int MinWidth = 100, int Width = 0, int Autosize = 0, const QString& Text = {},
                  const QString& TipText = {}, int IconIndex = -1);
    // Takes panel (1-based) away; the panels after it move up one place.
    void RemovePanel(int panel);
    int PanelCount() const;

    // Panel numbers count from 1; a number out of range, or any call before Initialize, is
    // ignored and reads as 0 or an empty text.
    QString PanelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QString PanelTipText(int panel) const;
    void setPanelTipText(int panel, const QString& text);
    int PanelStyle(int panel) const;
    void setPanelStyle(int panel, int style);
    int PanelMinWidth(int panel) const;
    void setPanelMinWidth(int panel, int width);
    int PanelWidth(int panel) const;
    void setPanelWidth(int panel, int width);
    int PanelAutosize(int panel) const;
    void setPanelAutosize(int panel, int mode);
    int PanelIconIndex(int panel) const;
    void setPanelIconIndex(int panel, int index);
    // The panel's edges in pixels relative to the bar; false for an unknown panel.
    bool GetPanelRect(int panel, int& left, int& top, int& right, int& bottom) const;

    bool InitializeIconList(int width, int height);
    // Adds an icon to the icon list and answers its index; 0 without a bar or icon list.
    int AddIcon(const QIcon& icon);

    bool SizeGrip() const { return m_sizeGrip; }
    void setSizeGrip(bool value);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value) { QWidget::setEnabled(value); }
    QFont Font() const { return m_font; }
    void setFont(const QFont& font);
    QWidget* hWnd() { return this; }

    QSize sizeHint() const override;

signals:
    void PanelClick(int panel, int button);
    void PanelDblClick(int panel, int button);
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Panel {
        int style = 0;
        int minWidth = 0;
        int width = 0;
        int autosize = 0;
        QString text;
        QString tipText;
        int iconIndex = -1;
        int right = 0;  // right edge from the last layout
    };

    Panel* At(int panel);
    const Panel* At(int panel) const;
    void LayoutPanels();
    int NaturalHeight() const;
    void Dock();
    int PanelAt(const QPoint& point) const;
    void PlaceSizeGrip();

    bool m_initialized = false;
    bool m_sizeGrip = false;
    bool m_toolTips = false;
    bool m_afterDoubleClick = false;
    bool m_shownOnce = false;
    QFont m_font;
    QList<Panel> m_panels;
    QList<QIcon> m_icons;
    QSize m_iconSize;
    bool m_iconList = false;
    QSizeGrip* m_grip = nullptr;
};
