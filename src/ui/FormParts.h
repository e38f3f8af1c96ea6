// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QPixmap>
#include <QRect>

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

// Esc and Ctrl+W close the window, as in other windows of their own on the desktop.
void CloseOnEscapeAndCtrlW(QWidget& window);

// The picture behind the main window's summary and the About box: a pale blue gradient with
// faint lines across it, or its deep counterpart for a dark palette.
QPixmap HeaderPicture(const QPalette& palette);

}  // namespace FormParts
