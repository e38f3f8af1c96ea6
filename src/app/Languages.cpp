// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Languages.h"

#include "system/AppInfo.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace Languages {

const QStringList& Available() {
    static const QStringList languages{QStringLiteral("de"),    QStringLiteral("fr"),   QStringLiteral("es"),
                                       QStringLiteral("zh_CN"), QStringLiteral("ja"),   QStringLiteral("ru"),
                                       QStringLiteral("pl"),    QStringLiteral("pt_BR")};
    return languages;
}

QString NativeName(const QString& language) {
    if (language == QLatin1String("en")) return QStringLiteral("English");
    if (language == QLatin1String("pt_BR")) return QStringLiteral("Portugu\u00EAs (Brasil)");
    if (language == QLatin1String("zh_CN")) return QStringLiteral("\u7B80\u4F53\u4E2D\u6587");
    // The language's own name, capitalised as a name in a list is.
    QString name = QLocale(language).nativeLanguageName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QString Chosen() { return AppInfo::Settings().value(QStringLiteral("language")).toString(); }

void SetChosen(const QString& language) {
    if (language.isEmpty())
        AppInfo::Settings().remove(QStringLiteral("language"));
    else
        AppInfo::Settings().setValue(QStringLiteral("language"), language);
}

QString Resolve(const QString& chosen, const QLocale& system) {
    if (chosen == QLatin1String("en") || Available().contains(chosen)) return chosen;
    // The desktop's languages in the order the user put them: the first we speak.
    for (QString wanted : system.uiLanguages()) {
        wanted.replace(u'-', u'_');
        if (wanted.startsWith(QLatin1String("en"))) return QStringLiteral("en");
        if (wanted.startsWith(QLatin1String("zh"))) {
            // Simplified Chinese is what China and Singapore write; Taiwan and Hong Kong write the other.
            if (wanted.contains(QLatin1String("Hant")) || wanted.endsWith(QLatin1String("TW")) ||
                wanted.endsWith(QLatin1String("HK")) || wanted.endsWith(QLatin1String("MO")))
                continue;
            return QStringLiteral("zh_CN");
        }
        if (wanted.startsWith(QLatin1String("pt"))) {
            if (wanted == QLatin1String("pt_BR")) return QStringLiteral("pt_BR");
            continue;  // only Brazil's Portuguese is spoken here
        }
        QString base = wanted.section(u'_', 0, 0);
        if (Available().contains(base)) return base;
    }
    return QStringLiteral("en");
}

QString Install(QCoreApplication& app, const QString& language) {
    auto* own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/translations/tallyview_") + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    if (language == QLatin1String("en")) return language;
    // Qt's own texts, from the system's translations of Qt.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

}  // namespace Languages
