// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the desktop needs to know of the installed program, from the program's own tables:
//   tallyview-make-desktop-files OUTPUT_FOLDER
// <id>.desktop        the desktop entry (menu item, icon, the file types it opens)
// <id>.xml            the MIME package declaring the file types
// <id>.metainfo.xml   the AppStream metainfo for software centres
#include "system/AppInfo.h"
#include "system/FreedesktopAssociations.h"
#include "system/mFileAssociate.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool Write(const QDir& out, const QString& name, const QString& text) {
    QFile file(out.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush();
}

QString DesktopEntry() {
    QString types;
    for (const mFileAssociate::FileTypeInfo& type : mFileAssociate::FileTypes)
        types += QLatin1String(type.mimeType) + u';';
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "GenericName=Benchmark Result Viewer\n"
               "Comment=View 3DMark and PCMark result files\n"
               "Exec=tallyview %f\n"
               "Icon=%2\n"
               "Terminal=false\n"
               "StartupWMClass=%4\n"
               "Categories=Utility;\n"
               "Keywords=benchmark;3DMark;PCMark;results;report;\n"
               "MimeType=%3\n")
        .arg(AppInfo::Title(), AppInfo::ApplicationId(), types, AppInfo::WindowClass());
}

QString Metainfo(const QString& releaseDate) {
    QString types;
    for (const mFileAssociate::FileTypeInfo& type : mFileAssociate::FileTypes)
        types += QStringLiteral("    <mediatype>%1</mediatype>\n").arg(QLatin1String(type.mimeType));
    const QString shots = AppInfo::MakerWebSite() + QStringLiteral("tallyview/screenshots/");
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<component type=\"desktop-application\">\n"
               "  <id>%1</id>\n"
               "  <metadata_license>CC0-1.0</metadata_license>\n"
               "  <project_license>GPL-3.0-or-later</project_license>\n"
               "  <name>%2</name>\n"
               "  <summary>View 3DMark and PCMark result files</summary>\n"
               "  <description>\n"
               "    <p>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, "
               "from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and "
               ".3dmark-11-result files of today, and shows the machine's system summary and every score "
               "and test result in one window.</p>\n"
               "    <p>It exports the results as a fixed-column text report, as CSV for spreadsheets or as "
               "JSON for scripts, prints the report, saves copies of result files and comes with a help "
               "file. The tool tallyview-report does the same without a window, for any number of "
               "files at once.</p>\n"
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
             AppInfo::VersionText(), releaseDate);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString releaseDate = argc == 3 ? QString::fromLatin1(argv[2]) : QString();
    if (argc != 3 || !QDate::fromString(releaseDate, Qt::ISODate).isValid()) {
        std::fputs("Usage: tallyview-make-desktop-files OUTPUT_FOLDER RELEASE_DATE (YYYY-MM-DD)\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString id = AppInfo::ApplicationId();
    if (!out.mkpath(QStringLiteral(".")) || !Write(out, id + QStringLiteral(".desktop"), DesktopEntry()) ||
        !Write(out, FreedesktopAssociations::MimePackageFileName(), FreedesktopAssociations::MimePackage()) ||
        !Write(out, id + QStringLiteral(".metainfo.xml"), Metainfo(releaseDate))) {
        std::fputs("tallyview-make-desktop-files: cannot write the files\n", stderr);
        return 1;
    }
    return 0;
}
