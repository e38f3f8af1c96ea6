// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the viewer speaks: its own texts from the translations built into it, Qt's (file
// dialogs, standard buttons) from the system's Qt translations. The desktop's language by default
// (LANGUAGE, LANG), or the one chosen in Options; English when it is none of them. The command
// line tool speaks English alone: what it writes is read by scripts.
namespace Languages {

// Besides English, as locale names: de, fr, es, zh_CN, ja, ru, pl, pt_BR.
const QStringList& Available();

// A language's own name for itself ("Deutsch", "日本語").
QString NativeName(const QString& language);

// The language chosen in Options; empty for the desktop's.
QString Chosen();
void SetChosen(const QString& language);

// The language to speak for a choice (empty: the desktop's, from `system`): one of Available(),
// or "en".
QString Resolve(const QString& chosen, const QLocale& system = QLocale::system());

// Installs the translators of that language (the program's and Qt's) into the application;
// answers the language installed. English installs the program's English forms of counts ("1 run").
QString Install(QCoreApplication& app, const QString& language);

}  // namespace Languages
