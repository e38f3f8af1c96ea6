// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the files of the command bar share and nothing else needs.

#include "controls/commandbar/CommandBarProgram.h"

#include <QChar>
#include <QString>

inline CommandBarProgram& Program() { return CommandBarProgram::Get(); }

// A caption as shown (the access-key marks taken out, "&&" kept as one "&") and its access key:
// the character after the first "&" that is not "&&".
struct CaptionParts {
    QString plain;
    QChar access;
};
CaptionParts ParseCaption(const QString& caption);
inline QString PlainCaption(const QString& caption) { return ParseCaption(caption).plain; }
inline QChar AccessKey(const QString& caption) { return ParseCaption(caption).access; }
// A caption on a tool bar's button: the button acts at once, so the "…" that a menu item shows
// for a dialog to come is left out.
inline QString ToolbarCaption(const QString& caption) {
    return caption.endsWith(QChar(0x2026)) ? caption.chopped(1) : caption;
}

// A toolbar's button as listed in the chevron's menu, where choosing it shows or hides it.
bool IsChevronToolbarEntry(const CommandBarRecord* bar, const CommandButtonRecord* button);

constexpr int SplitWidth = 12;
constexpr int GlyphWidth = 10;
constexpr int SeparatorSize = 8;
constexpr int PopupSeparatorHeight = 7;

// A row of a drop-down menu, the same for measuring and for painting: the icon, the caption
// after it, the shortcut at the right, the submenu arrow at the far right.
constexpr int PopupIconLeft = 5;
constexpr int PopupCaptionGap = 11;   // between the icon and the caption
constexpr int PopupShortcutGap = 24;  // between the longest caption and the shortcuts
constexpr int PopupArrowWidth = 18;
constexpr int PopupRightMargin = 10;
