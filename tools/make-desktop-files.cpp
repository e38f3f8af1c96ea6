// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the desktop needs to know of the installed program, from the program's own tables,
// in English and in every language the program's translations (tallyview_<language>.qm in
// TRANSLATIONS_FOLDER) have:
//   tallyview-make-desktop-files OUTPUT_FOLDER RELEASE_DATE [TRANSLATIONS_FOLDER]
// <id>.desktop        the desktop entry (menu item, icon, the file types it opens)
// <id>.xml            the MIME package declaring the file types
// <id>.metainfo.xml   the AppStream metainfo for software centres
#include "app/Languages.h"
#include "system/AppInfo.h"
#include "system/FreedesktopAssociations.h"
#include "system/mFileAssociate.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Translations = FreedesktopAssociations::Translations;

// QT_TRANSLATE_NOOP only marks the text for extraction under the context "DesktopFiles" and leaves
// the English pointer here; each translation is looked up later by passing this same context and
// this same pointer's text to the translator.
const char* const GenericName = QT_TRANSLATE_NOOP("DesktopFiles", "Benchmark Result Viewer");
// Used twice: as the desktop entry's Comment key and as the metainfo's summary element, so one
// translation serves both files.
const char* const Comment = QT_TRANSLATE_NOOP("DesktopFiles", "View 3DMark and PCMark result files");
//: search words of the desktop's menu, each ending in a semicolon; keep 3DMark and PCMark
const char* const Keywords = QT_TRANSLATE_NOOP("DesktopFiles", "benchmark;3DMark;PCMark;results;report;");
// Each entry becomes one translated <p> element inside the metainfo description, in the order
// listed here.
const char* const Description[] = {
    QT_TRANSLATE_NOOP("DesktopFiles",
                      "Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the "
                      ".3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result "
                      "files of today, and shows the machine's system summary and every score and test result in one "
                      "window."),
    QT_TRANSLATE_NOOP("DesktopFiles",
                      "It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for "
                      "scripts, prints the report, saves copies of result files and comes with a help file. The tool "
                      "tallyview-report does the same without a window, for any number of files at once."),
};

// "Key[de]=Wert" for each language that translates the text.
QString DesktopLines(const QString& key, const char* text, const Translations& languages) {
    // The untranslated line comes first and has no language suffix. For key "Comment" with one
    // language "de", the result is "Comment=View …\n" followed by "Comment[de]=…\n".
    QString lines = key + u'=' + QString::fromUtf8(text) + u'\n';
    // Languages appear in the order main appended them, which is the order Languages::Available()
    // gives.
    for (const auto& [language, translator] : languages) {
        const QString translated = translator->translate("DesktopFiles", text);
        // An empty translation means the .qm file lacks this text; no line is written for that
        // language, so the desktop falls back to the untranslated key.
        if (!translated.isEmpty()) lines += QStringLiteral("%1[%2]=%3\n").arg(key, language, translated);
    }
    // Every line ends in a newline, so the result can be dropped straight into a placeholder of
    // the entry template, which adds none of its own.
    return lines;
}

// Pins the context to "DesktopFiles", so the metainfo looks up the same texts, with the same
// translations, as the desktop entry.
QString XmlElements(const QString& indent, const QString& element, const char* text, const Translations& languages) {
    return FreedesktopAssociations::ElementInLanguages(indent, element, "DesktopFiles", text, languages);
}

// Truncate makes a shorter new text replace the old file completely. Open, write or flush failing
// gives false. Write's ">= 0" also accepts an empty text.
bool Write(const QDir& out, const QString& name, const QString& text) {
    QFile file(out.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush();
}

// The multi-argument arg() fills %1 to %6 in a single pass: title, application id, MIME list,
// window class, the GenericName and Comment block, and the Keywords block. Text put in by one
// argument is therefore never scanned for placeholders again.
QString DesktopEntry(const Translations& languages) {
    QString types;
    // Each MIME type is followed by a semicolon, the last one too. With two types the result is
    // "a/x;b/y;".
    for (const mFileAssociate::FileTypeInfo& type : mFileAssociate::FileTypes)
        types += QLatin1String(type.mimeType) + u';';
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "%5"
               "Exec=tallyview %f\n"
               "Icon=%2\n"
               "Terminal=false\n"
               "StartupWMClass=%4\n"
               "Categories=Utility;\n"
               "%6"
               "MimeType=%3\n")
        .arg(AppInfo::Title(), AppInfo::ApplicationId(), types, AppInfo::WindowClass(),
             DesktopLines(QStringLiteral("GenericName"), GenericName, languages) +
                 DesktopLines(QStringLiteral("Comment"), Comment, languages),
             DesktopLines(QStringLiteral("Keywords"), Keywords, languages));
}

// arg() takes at most nine strings, so %1 to %9 are filled first; the second arg() then fills %10,
// the lowest placeholder still left, with the two description paragraphs.
QString Metainfo(const QString& releaseDate, const Translations& languages) {
    // One indented mediatype element per entry of the program's file-type table, each on its own
    // line.
    QString types;
    for (const mFileAssociate::FileTypeInfo& type : mFileAssociate::FileTypes)
        types += QStringLiteral("    <mediatype>%1</mediatype>\n").arg(QLatin1String(type.mimeType));
    // The path is appended with no separator added. It also serves as the prefix of both
    // screenshot image names through %5.
    const QString shots = AppInfo::MakerWebSite() + QStringLiteral("tallyview/screenshots/");
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<component type=\"desktop-application\">\n"
               "  <id>%1</id>\n"
               "  <metadata_license>CC0-1.0</metadata_license>\n"
               "  <project_license>GPL-3.0-or-later</project_license>\n"
               "  <name>%2</name>\n"
               "%9"
               "  <description>\n"
               "%10"
               "  </description>\n"
               "  <launchable type=\"desktop-id\">%1.desktop</launchable>\n"
               "  <url type=\"homepage\">%3</url>\n"
               "  <developer id=\"example.quorfen\">\n"
               "    <name>%4</name>\n"
               "  </developer>\n"
               "  <screenshots>\n"
               "    <screenshot type=\"default\">\n"
               "      <caption>A current 3DMark result</caption>\n"
               "      <image>%5main-window-timespy.png</image>\n"
               "    </screenshot>\n"
               "    <screenshot>\n"
               "      <caption>A 3DMark 11 result</caption>\n"
               "      <image>%5main-window-3dmark11.png</image>\n"
               "    </screenshot>\n"
               "  </screenshots>\n"
               "  <provides>\n"
               "%6"
               "    <binary>tallyview</binary>\n"
               "    <binary>tallyview-report</binary>\n"
               "  </provides>\n"
               "  <content_rating type=\"oars-1.1\"/>\n"
               "  <releases>\n"
               "    <release version=\"%7\" date=\"%8\">\n"
               "      <description>\n"
               "        <p>The first release: every kind of result file from 2003 to today, the "
               "monitoring of a run drawn as charts, exports as text, CSV, JSON and PDF, and "
               "tallyview-report for many files at once.</p>\n"
               "      </description>\n"
               "    </release>\n"
               "  </releases>\n"
               "</component>\n")
        .arg(AppInfo::ApplicationId(), AppInfo::Title(), AppInfo::MakerWebSite(), AppInfo::MakerName(), shots, types,
             AppInfo::VersionText(), releaseDate,
             XmlElements(QStringLiteral("  "), QStringLiteral("summary"), Comment, languages))
        .arg(XmlElements(QStringLiteral("    "), QStringLiteral("p"), Description[0], languages) +
             XmlElements(QStringLiteral("    "), QStringLiteral("p"), Description[1], languages));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // argv[2] is read only when it exists. With fewer arguments the date stays empty and fails the
    // check below.
    const QString releaseDate = argc >= 3 ? QString::fromLatin1(argv[2]) : QString();
    // The date must parse as an ISO date. A month of 13 fails the check, and so does any extra
    // text.
    if (argc < 3 || argc > 4 || !QDate::fromString(releaseDate, Qt::ISODate).isValid()) {
        std::fputs(
            "Usage: tallyview-make-desktop-files OUTPUT_FOLDER RELEASE_DATE (YYYY-MM-DD) [TRANSLATIONS_FOLDER]\n",
            stderr);
        // Exit code 2 means wrong usage; 1 means a missing translation or a file that could not be
        // written.
        return 2;
    }
    // The vector owns the translators, while languages holds only raw pointers to them. Both live
    // until main returns, which covers every use of languages.
    std::vector<std::unique_ptr<QTranslator>> translators;
    Translations languages;
    // Without a translations folder, languages stays empty and all three files are written in
    // English only.
    if (argc == 4) {
        // Every available language must have its file; one missing file stops the tool with 1
        // before anything is written.
        for (const QString& language : Languages::Available()) {
            auto translator = std::make_unique<QTranslator>();
            // The base name is "tallyview_" plus the language, and it is looked up in the folder
            // given as the third argument.
            if (!translator->load(QStringLiteral("tallyview_") + language, QString::fromLocal8Bit(argv[3]))) {
                std::fprintf(stderr, "tallyview-make-desktop-files: no translations of %s\n", qPrintable(language));
                return 1;
            }
            // The pointer is taken before the unique_ptr is moved. Moving the unique_ptr does not
            // move the QTranslator, so the pointer stays valid.
            languages.append({language, translator.get()});
            translators.push_back(std::move(translator));
        }
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The id names both the .desktop and the .metainfo.xml files. The metainfo's launchable
    // element refers to the desktop file as id plus ".desktop", so the two names agree.
    const QString id = AppInfo::ApplicationId();
    // The || chain stops at the first failure, so later files are not written. mkpath also creates
    // any missing parent folders.
    if (!out.mkpath(QStringLiteral(".")) || !Write(out, id + QStringLiteral(".desktop"), DesktopEntry(languages)) ||
        !Write(out, FreedesktopAssociations::MimePackageFileName(), FreedesktopAssociations::MimePackage(languages)) ||
        !Write(out, id + QStringLiteral(".metainfo.xml"), Metainfo(releaseDate, languages))) {
        std::fputs("tallyview-make-desktop-files: cannot write the files\n", stderr);
        return 1;
    }
    return 0;
}
