// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/mUxThemeSupport.h"

#include "controls/SystemColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace mUxThemeSupport {

// True only under a QApplication, not a bare core application, with a style set.
bool IsComCtl6Loaded() { return qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::style(); }

namespace {

// The desktop's style, with the edges of check boxes drawn where a dark palette would hide them:
// Fusion outlines them in a shade of the window colour, nearly the colour of the box itself.
class ReadableStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The style's own box is drawn first, so the edge lands on top of it.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Only check box indicators, in item views too, and only under a dark palette.
        if ((element != PE_IndicatorCheckBox && element != PE_IndicatorItemViewItemCheck) ||
            !SystemColors::IsDark(option->palette))
            return;
        // The text colour at alpha 150 of 255 stands out from a dark box.
        QColor edge = option->palette.color(QPalette::Text);
        edge.setAlpha(150);
        painter->save();
        painter->setPen(edge);
        painter->setBrush(Qt::NoBrush);
        // Inset by 1.5 so the pen's line runs centred on the pixels one in from the rect's edge.
        painter->drawRect(QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
    }
};

}  // namespace

void InitThemeSupport() {
    // Later calls return at once, even when the first found no application.
    static bool done = false;
    if (done) return;
    done = true;
    if (!IsComCtl6Loaded()) return;
    // The bare windows style becomes Fusion first, so the proxy below wraps Fusion.
    if (QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A new instance of the current style, looked up by name, goes under the proxy.
    QApplication::setStyle(new ReadableStyle(QStyleFactory::create(QApplication::style()->name())));
}

bool FixThemeSupport(QWidget* form) {
    if (!IsComCtl6Loaded() || !form) return false;
    for (QGroupBox* frame : form->findChildren<QGroupBox*>()) frame->setAutoFillBackground(false);
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // A missing Style property reads as 0, so such buttons are left alone.
        if (button->property("Style").toInt() != 1) continue;
        const QPixmap picture = button->property("Picture").value<QPixmap>();
        if (picture.isNull()) continue;
        QIcon icon(picture);
        const QPixmap disabled = button->property("DisabledPicture").value<QPixmap>();
        if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
        const QPixmap down = button->property("DownPicture").value<QPixmap>();
        if (!down.isNull()) icon.addPixmap(down, QIcon::Selected);
        button->setIcon(icon);
        // Shown at the picture's own size rather than the style's icon size.
        button->setIconSize(picture.size());
    }
    return true;
}

}  // namespace mUxThemeSupport
