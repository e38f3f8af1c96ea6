// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SystemColors.h"

QColor TranslateColor(OleColor color, const QPalette& palette) {
    if (color < 0 && color != OleColors::Default) color &= 0xFFFFFFFFLL;
    if (color == OleColors::Default) return {};
    if (color & OleColors::SystemFlag) {
        switch (color & 0xFF) {
            case 0: return palette.color(QPalette::Window);  // scroll bar
            case 1:
            case 3: return palette.color(QPalette::Highlight);        // desktop, inactive caption
            case 2: return palette.color(QPalette::Highlight);        // active caption
            case 4: return palette.color(QPalette::Window);           // menu
            case 5: return palette.color(QPalette::Base);             // window background
            case 6: return palette.color(QPalette::Dark);             // window frame
            case 7: return palette.color(QPalette::WindowText);       // menu text
            case 8: return palette.color(QPalette::Text);             // window text
            case 9: return palette.color(QPalette::HighlightedText);  // caption text
            case 12: return palette.color(QPalette::Window);          // application workspace
            case 13: return palette.color(QPalette::Highlight);
            case 14: return palette.color(QPalette::HighlightedText);
            case 15: return palette.color(QPalette::Button);                    // button face
            case 16: return palette.color(QPalette::Mid);                       // button shadow
            case 17: return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
            case 18: return palette.color(QPalette::ButtonText);
            case 20: return palette.color(QPalette::Light);     // button highlight
            case 21: return palette.color(QPalette::Shadow);    // 3D dark shadow
            case 22: return palette.color(QPalette::Midlight);  // 3D light
            case 23: return palette.color(QPalette::ToolTipText);
            case 24: return palette.color(QPalette::ToolTipBase);
            default: return {};
        }
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

OleColor ToOleColor(const QColor& color) {
    return OleColor(color.red()) | OleColor(color.green()) << 8 | OleColor(color.blue()) << 16;
}
