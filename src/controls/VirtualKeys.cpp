// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/VirtualKeys.h"

#include <QHash>

namespace VirtualKeys {
namespace {

struct KeyEntry {
    int qt;
    int vk;
    const char* name;
};

// Keys that are not letters, digits or function keys.
constexpr KeyEntry Keys[] = {
    {Qt::Key_Backspace, 8, "Backspace"},
    {Qt::Key_Tab, 9, "Tab"},
    {Qt::Key_Return, 13, "Enter"},
    {Qt::Key_Enter, 13, "Enter"},
    {Qt::Key_Shift, 16, "Shift"},
    {Qt::Key_Control, 17, "Ctrl"},
    {Qt::Key_Alt, 18, "Alt"},
    {Qt::Key_Pause, 19, "Pause"},
    {Qt::Key_CapsLock, 20, "Caps Lock"},
    {Qt::Key_Escape, 27, "Esc"},
    {Qt::Key_Space, 32, "Space"},
    {Qt::Key_PageUp, 33, "Page Up"},
    {Qt::Key_PageDown, 34, "Page Down"},
    {Qt::Key_End, 35, "End"},
    {Qt::Key_Home, 36, "Home"},
    {Qt::Key_Left, 37, "Left"},
    {Qt::Key_Up, 38, "Up"},
    {Qt::Key_Right, 39, "Right"},
    {Qt::Key_Down, 40, "Down"},
    {Qt::Key_Print, 44, "Prnt Scrn"},
    {Qt::Key_Insert, 45, "Insert"},
    {Qt::Key_Delete, 46, "Del"},
    {Qt::Key_NumLock, 144, "Num Lock"},
    {Qt::Key_ScrollLock, 145, "Scroll Lock"},
    {Qt::Key_Semicolon, 186, ";"},
    {Qt::Key_Equal, 187, "="},
    {Qt::Key_Plus, 187, "="},
    {Qt::Key_Comma, 188, ","},
    {Qt::Key_Minus, 189, "-"},
    {Qt::Key_Period, 190, "."},
    {Qt::Key_Slash, 191, "/"},
    {Qt::Key_QuoteLeft, 192, "`"},
    {Qt::Key_BracketLeft, 219, "["},
    {Qt::Key_Backslash, 220, "\\"},
    {Qt::Key_BracketRight, 221, "]"},
    {Qt::Key_Apostrophe, 222, "'"},
};

QString Capitalised(const QString& name) {
    QStringList words = name.split(u' ');
    for (QString& word : words)
        if (!word.isEmpty()) word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(u' ');
}

}  // namespace

int FromQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    for (const KeyEntry& entry : Keys)
        if (entry.qt == qtKey) return entry.vk;
    return qtKey;
}

int ToQtKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return vk;
    if (vk >= '0' && vk <= '9') return vk;
    if (vk >= 112 && vk <= 135) return Qt::Key_F1 + (vk - 112);
    for (const KeyEntry& entry : Keys)
        if (entry.vk == vk) return entry.qt;
    return 0;
}

int ModifierState(Qt::KeyboardModifiers modifiers, int qtKey) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= Shift;
    if (modifiers & Qt::ControlModifier) state |= Ctrl;
    if ((modifiers & Qt::AltModifier) || qtKey == Qt::Key_Alt) state |= Alt;
    return state;
}

QString KeyName(int vk) {
    if (vk == 0) return {};
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return QString(QChar(vk));
    if (vk >= 112 && vk <= 135) return QStringLiteral("F%1").arg(vk - 111);
    if (vk >= 96 && vk <= 105) return QStringLiteral("Num %1").arg(vk - 96);
    switch (vk) {
        case 106: return QStringLiteral("Num *");
        case 107: return QStringLiteral("Num +");
        case 109: return QStringLiteral("Num -");
        case 110: return QStringLiteral("Num Del");
        case 111: return QStringLiteral("Num /");
        default: break;
    }
    for (const KeyEntry& entry : Keys)
        if (entry.vk == vk)
            return entry.vk == 46 ? QStringLiteral("Del") : Capitalised(QString::fromLatin1(entry.name));
    return QStringLiteral("Key %1").arg(vk);
}

QString ShortcutText(int vk, int modifiers) {
    if (vk == 0) return {};
    QString text;
    if (modifiers & Ctrl) text += QStringLiteral("Ctrl+");
    if (modifiers & Shift) text += QStringLiteral("Shift+");
    if (modifiers & Alt) text += QStringLiteral("Alt+");
    return text + KeyName(vk);
}

}  // namespace VirtualKeys
