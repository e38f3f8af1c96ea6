// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/OleColors.h"

#include <QColor>
#include <QPalette>

// OLE colours as Qt colours: an RGB value (red in the low byte), or a system colour reference
// (0x80000000 | index) taken from the palette, so that the controls follow the platform's
// colours. -1 and unknown system colours give an invalid QColor: "use the default".
QColor TranslateColor(OleColor color, const QPalette& palette);

// The OLE value of an RGB colour.
OleColor ToOleColor(const QColor& color);

namespace SystemColors {

// Whether a palette is dark: light text on a dark window.
bool IsDark(const QPalette& palette);

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// A text colour that reads on `back` (at least 4.5:1, WCAG AA, with a margin): `fore` itself when it does, else
// the same hue made lighter on a dark background or darker on a light one, just as far as needed.
QColor Readable(const QColor& fore, const QColor& back);

// Some styles draw a list or table that has not the focus in the inactive colours, grey on white
// in Adwaita: a window's data then reads as disabled while its search box has the focus. The
// application's inactive text is kept its active text, now and whenever the palette changes.
void KeepInactiveTextReadable();

constexpr OleColor ButtonFace = OleColors::SystemFlag | 15;
constexpr OleColor WindowBackground = OleColors::SystemFlag | 5;
constexpr OleColor WindowText = OleColors::SystemFlag | 8;
constexpr OleColor Highlight = OleColors::SystemFlag | 13;
constexpr OleColor HighlightText = OleColors::SystemFlag | 14;
constexpr OleColor GrayText = OleColors::SystemFlag | 17;
constexpr OleColor ButtonText = OleColors::SystemFlag | 18;
}  // namespace SystemColors
