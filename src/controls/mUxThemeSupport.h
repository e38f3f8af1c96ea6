// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Themed drawing of the standard controls: Qt's style machinery plays the part of the
// themed common controls.
namespace mUxThemeSupport {

// True when the widget layer with a style of its own is available to the process.
bool IsComCtl6Loaded();

// Once per process: makes sure the application draws with a themed style (the bare
// "windows" fallback is replaced with Fusion). Later calls do nothing.
void InitThemeSupport();

// Fixes a form's controls for themed drawing: frames leave their background to the style,
// and buttons of the graphical style (property "Style" = 1) show their "Picture",
// "DisabledPicture" and "DownPicture" as a themed button's icon states. False, doing nothing,
// without themed drawing.
bool FixThemeSupport(QWidget* form);

}  // namespace mUxThemeSupport
