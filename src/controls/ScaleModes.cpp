// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ScaleModes.h"

namespace ScaleModes {

double TwipsPerUnit(int mode, Axis axis) {
    switch (mode) {
        case Points: return 20.0;
        case Pixels: return TwipsPerPixel;
        // A character cell is twice as tall as it is wide, so the axis decides the factor.
        case Characters: return axis == Axis::Horizontal ? 120.0 : 240.0;
        case Inches: return 1440.0;
        // 1440 / 25.4 ≈ 56.69 twips per millimetre.
        case Millimeters: return 1440.0 / 25.4;
        case Centimeters: return 1440.0 / 2.54;
        // User and any unknown mode count as twips.
        case Twips:
        default: return 1.0;
    }
}

// For example, 1 inch gives 1 × 1440 / 15 = 96 pixels.
double ToPixels(double value, int mode, Axis axis) { return value * TwipsPerUnit(mode, axis) / TwipsPerPixel; }

double FromPixels(double pixels, int mode, Axis axis) { return pixels * TwipsPerPixel / TwipsPerUnit(mode, axis); }

}  // namespace ScaleModes
