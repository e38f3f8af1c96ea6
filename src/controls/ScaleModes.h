// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Units in which the controls take and give positions and sizes, and their conversion to
// logical pixels (15 twips to a pixel, as at 96 dots per inch; Qt scales logical pixels for
// the screen).
namespace ScaleModes {

enum ScaleMode {
    User = 0,  // keeps the scale in force before it was chosen
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,  // 120 twips across, 240 down
    Inches = 5,
    Millimeters = 6,
    Centimeters = 7,
};

enum class Axis { Horizontal, Vertical };

// Twips per unit of a scale mode (User has none of its own).
double TwipsPerUnit(int mode, Axis axis);

// value in mode units as logical pixels, and back.
double ToPixels(double value, int mode, Axis axis = Axis::Horizontal);
double FromPixels(double pixels, int mode, Axis axis = Axis::Horizontal);

constexpr double TwipsPerPixel = 15.0;

}  // namespace ScaleModes
