// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

// Keys as the controls' events and shortcuts count them: virtual-key codes (65 for A, 112 for
// F1, 46 for Delete) and modifier flags 1 Shift, 2 Ctrl, 4 Alt.
namespace VirtualKeys {

constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;

// The code of a letter or digit key is its upper-case character.
constexpr int Letter(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr int F1 = 112;

// The virtual-key code of a Qt key; keys without one keep their Qt value.
int FromQtKey(int qtKey);
// The Qt key of a virtual-key code, or 0.
int ToQtKey(int virtualKey);
// Modifier flags of a key event; Alt counts also when the key itself is Alt.
int ModifierState(Qt::KeyboardModifiers modifiers, int qtKey = 0);
// The name of a key as a keyboard layout writes it, each word capitalised ("Page Up", "F1",
// "O"); "Del" for Delete; empty for 0.
QString KeyName(int virtualKey);
// "Ctrl+", "Shift+", "Alt+" as the flags say, then the key's name: "Ctrl+O", "F1". Empty
// without a key.
QString ShortcutText(int virtualKey, int modifiers);

}  // namespace VirtualKeys
