// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <iterator>

// Small pieces the forms share.
namespace FormParts {

// A design rectangle in twips, in logical pixels (15 twips to a pixel).
inline QRect Twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// One line of an etched separator: a horizontal line of one pixel across the form, from the
// left edge to `rightTwips`, at `topTwips`.
inline QFrame* SeparatorLine(QWidget* parent, int topTwips, int rightTwips, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setGeometry(0, topTwips / 15, rightTwips / 15 + 1, 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

// The width a button's caption needs: its text and the style's margins (not the style's least
// width for a button, which the designed width already has).
inline int CaptionWidth(const QWidget* button, const QString& caption) {
    const QStyle* style = button->style();
    return button->fontMetrics().horizontalAdvance(QString(caption).remove(u'&')) +
           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

// Buttons in a row ending at `right` (pixels), each as wide as designed or as its caption needs
// (a caption in another language may be longer), `gap` apart, the last rightmost.
inline void FitButtonRow(std::initializer_list<QPushButton*> buttons, int right, int gap) {
    int x = right;
    for (auto button = std::rbegin(buttons); button != std::rend(buttons); ++button) {
        const int width = std::max((*button)->width(), CaptionWidth(*button, (*button)->text()));
        x -= width;
        (*button)->setGeometry(x, (*button)->y(), width, (*button)->height());
        x -= gap;
    }
}

// A button as wide as designed or as its caption needs, about the same middle.
inline void FitButton(QPushButton* button) {
    const int width = std::max(button->width(), CaptionWidth(button, button->text()));
    button->setGeometry(button->geometry().center().x() + 1 - width / 2, button->y(), width, button->height());
}

// Esc and Ctrl+W close the window, as in other windows of their own on the desktop.
void CloseOnEscapeAndCtrlW(QWidget& window);

// The picture behind the main window's summary and the About box: a pale blue gradient with
// faint lines across it, or its deep counterpart for a dark palette.
QPixmap HeaderPicture(const QPalette& palette);

// A PNG picture of the program's resources, read by Qt's own PNG reader: asked to find a reader,
// Qt loads every image plugin there is first, a fifth of the viewer's start.
QImage PngPicture(const QString& resource);

}  // namespace FormParts
