// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/VirtualKeys.h"

#include <QCoreApplication>
#include <QHash>

namespace VirtualKeys {
namespace {

struct KeyEntry {
    int qt;
    int vk;
    const char* name;
};

// Keys that are not letters, digits or function keys, with the names shortcuts show for them.
constexpr KeyEntry Keys[] = {
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Backspace, 8, QT_TRANSLATE_NOOP("VirtualKeys", "Backspace")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Tab, 9, QT_TRANSLATE_NOOP("VirtualKeys", "Tab")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Return, 13, QT_TRANSLATE_NOOP("VirtualKeys", "Enter")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Enter, 13, QT_TRANSLATE_NOOP("VirtualKeys", "Enter")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Shift, 16, QT_TRANSLATE_NOOP("VirtualKeys", "Shift")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Control, 17, QT_TRANSLATE_NOOP("VirtualKeys", "Ctrl")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Alt, 18, QT_TRANSLATE_NOOP("VirtualKeys", "Alt")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Pause, 19, QT_TRANSLATE_NOOP("VirtualKeys", "Pause")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_CapsLock, 20, QT_TRANSLATE_NOOP("VirtualKeys", "Caps Lock")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Escape, 27, QT_TRANSLATE_NOOP("VirtualKeys", "Esc")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Space, 32, QT_TRANSLATE_NOOP("VirtualKeys", "Space")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_PageUp, 33, QT_TRANSLATE_NOOP("VirtualKeys", "Page Up")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_PageDown, 34, QT_TRANSLATE_NOOP("VirtualKeys", "Page Down")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_End, 35, QT_TRANSLATE_NOOP("VirtualKeys", "End")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Home, 36, QT_TRANSLATE_NOOP("VirtualKeys", "Home")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Left, 37, QT_TRANSLATE_NOOP("VirtualKeys", "Left")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Up, 38, QT_TRANSLATE_NOOP("VirtualKeys", "Up")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Right, 39, QT_TRANSLATE_NOOP("VirtualKeys", "Right")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Down, 40, QT_TRANSLATE_NOOP("VirtualKeys", "Down")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Print, 44, QT_TRANSLATE_NOOP("VirtualKeys", "Prnt Scrn")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Insert, 45, QT_TRANSLATE_NOOP("VirtualKeys", "Insert")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_Delete, 46, QT_TRANSLATE_NOOP("VirtualKeys", "Del")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_NumLock, 144, QT_TRANSLATE_NOOP("VirtualKeys", "Num Lock")},
    //: a keyboard key, as a menu's shortcut names it
    {Qt::Key_ScrollLock, 145, QT_TRANSLATE_NOOP("VirtualKeys", "Scroll Lock")},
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
    //: a digit key of the numeric keypad; %1 is the digit
    if (vk >= 96 && vk <= 105) return QCoreApplication::translate("VirtualKeys", "Num %1").arg(vk - 96);
    switch (vk) {
        //: a key of the numeric keypad
        case 106: return QCoreApplication::translate("VirtualKeys", "Num *");
        //: a key of the numeric keypad
        case 107: return QCoreApplication::translate("VirtualKeys", "Num +");
        //: a key of the numeric keypad
        case 109: return QCoreApplication::translate("VirtualKeys", "Num -");
        //: a key of the numeric keypad
        case 110: return QCoreApplication::translate("VirtualKeys", "Num Del");
        //: a key of the numeric keypad
        case 111: return QCoreApplication::translate("VirtualKeys", "Num /");
        default: break;
    }
    for (const KeyEntry& entry : Keys)
        if (entry.vk == vk) return QCoreApplication::translate("VirtualKeys", entry.name);
    //: a key without a name; %1 is its code
    return QCoreApplication::translate("VirtualKeys", "Key %1").arg(vk);
}

QString ShortcutText(int vk, int modifiers) {
    if (vk == 0) return {};
    QString text;
    // The modifiers' names are those of their own keys.
    if (modifiers & Ctrl) text += QCoreApplication::translate("VirtualKeys", "Ctrl") + u'+';
    if (modifiers & Shift) text += QCoreApplication::translate("VirtualKeys", "Shift") + u'+';
    if (modifiers & Alt) text += QCoreApplication::translate("VirtualKeys", "Alt") + u'+';
    return text + KeyName(vk);
}

}  // namespace VirtualKeys
