// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SystemColors.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

QColor TranslateColor(OleColor color, const QPalette& palette) {
    // A negative value other than the default has its low 32 bits kept, so a system colour given
    // as a negative 32-bit number, such as -2147483643, becomes 0x80000005 and is looked up below
    // as index 5.
    if (color < 0 && color != OleColors::Default) color &= 0xFFFFFFFFLL;
    if (color == OleColors::Default) return {};
    // Only the low byte picks the palette role, so the same value follows whatever palette the
    // caller passes; indexes without a case here, such as 10, 11 or 19, give an invalid colour.
    if (color & OleColors::SystemFlag) {
        switch (color & 0xFF) {
            case 0: return palette.color(QPalette::Window);  // scroll bar
            case 1:
            case 2:
            case 3: return palette.color(QPalette::Highlight);        // desktop, active and inactive caption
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
    // Red is the low byte, then green, then blue, and any higher bits are ignored: 0x00FF8000
    // gives red 0, green 128, blue 255.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

OleColor ToOleColor(const QColor& color) {
    // The inverse of the RGB branch above; alpha is dropped and the result is never a system
    // colour reference.
    return OleColor(color.red()) | OleColor(color.green()) << 8 | OleColor(color.blue()) << 16;
}

namespace SystemColors {

// Light text on a darker window counts as dark, whatever the actual hues.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

namespace {

// Each sRGB channel is linearised, then weighted by how bright the eye sees it: black gives 0 and
// white gives 1.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a), y = Luminance(b);
    // The 0.05 keeps the ratio finite for black: black on white gives 1.05 / 0.05 = 21, and two
    // equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor Readable(const QColor& fore, const QColor& back) {
    // 4.5:1 is the least; the margin keeps the smoothed edges of small glyphs above it.
    constexpr double Needed = 5.5;
    // An invalid colour is passed back unchanged, so callers keep its meaning of "use the
    // default".
    if (!fore.isValid() || !back.isValid() || Contrast(fore, back) >= Needed) return fore;
    // Towards white on a dark background, towards black on a light one, in small steps.
    const bool lighter = Luminance(back) < 0.18;
    QColor colour = fore.toHsl();
    // Lightness moves 3 of 255 per step, so 85 steps cover the whole range and the 100-step bound
    // always ends the loop. When even white or black misses the ratio, that extreme is returned.
    for (int step = 0; step < 100 && Contrast(colour, back) < Needed; ++step) {
        const int lightness = std::clamp(colour.lightness() + (lighter ? 3 : -3), 0, 255);
        colour.setHsl(colour.hslHue(), colour.hslSaturation(), lightness, colour.alpha());
    }
    return colour.toRgb();
}

namespace {

// The palette is set only when the inactive text differs, so the change event this causes finds
// nothing to do and returns false. The return value tells whether the palette was changed.
bool MatchInactiveText() {
    QPalette palette = QApplication::palette();
    const QColor active = palette.color(QPalette::Active, QPalette::Text);
    if (palette.color(QPalette::Inactive, QPalette::Text) == active) return false;
    palette.setColor(QPalette::Inactive, QPalette::Text, active);
    QApplication::setPalette(palette);
    return true;
}

class InactiveTextKeeper final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Setting the palette sends the event again; then there is nothing left to do.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) MatchInactiveText();
        // Returning false lets the event go on to every other receiver.
        return false;
    }
};

}  // namespace

// Each call syncs the palette again, but the filter is installed only once; it is parented to
// qApp, so it lives as long as the application.
void KeepInactiveTextReadable() {
    MatchInactiveText();
    static InactiveTextKeeper* keeper = nullptr;
    if (keeper) return;
    keeper = new InactiveTextKeeper(qApp);
    qApp->installEventFilter(keeper);
}

}  // namespace SystemColors
