// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// An OLE colour: an RGB value with red in the low byte, or a system colour reference with the
// high bit set (0x80000000 | index). -1 stands for "the control's own colour" where a property
// allows it.
using OleColor = qint64;

namespace OleColors {
constexpr OleColor Default = -1;
constexpr OleColor Blue = 0xFF0000;  // red 0, green 0, blue 255
constexpr OleColor SystemFlag = 0x80000000LL;
}  // namespace OleColors
