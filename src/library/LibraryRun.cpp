// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryRun.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Library {

// A path that cannot be stat'ed, or that names anything but a regular file (a folder, a device),
// gives the default Identity, whose size of -1 makes exists() false. The change time is turned
// into milliseconds from its seconds and nanoseconds: 5 s and 250000000 ns give 5250.
Identity IdentityOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000,
            quint64(status.st_ino)};
}

// Empty when the file cannot be opened or reading it fails part way, so an empty hash never stands
// for a file's content.
QString ContentHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

// Paths are kept absolute and clean: their parts are found without asking the file system.
QString Run::fileName() const { return path.mid(path.lastIndexOf(u'/') + 1); }
// A path with no slash (-1) or with its only slash first (0) has "/" as its folder.
QString Run::folder() const {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString UtcDate(const QString& shown) {
    QString text = shown.trimmed();
    if (text.isEmpty()) return {};
    // "2026-03-14 20:13:05 +01:00" → "2026-03-14T20:13:05+01:00"
    if (text.size() > 10 && text.at(10) == u' ') text[10] = u'T';
    // The offset's sign is dropped with its space and put back at 19, just after
    // "YYYY-MM-DDTHH:MM:SS": " +01:00" becomes "+01:00". The sign is looked for in `shown`, as
    // `text` no longer holds it.
    text.remove(QStringLiteral(" +")).remove(QStringLiteral(" -"));
    if (shown.contains(QStringLiteral(" -"))) text.insert(19, u'-');
    if (shown.contains(QStringLiteral(" +"))) text.insert(19, u'+');
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    // A date Qt cannot read gives an empty date, which leaves the run out of
    // Regressions::JudgeRuns.
    if (!moment.isValid()) return {};
    return moment.toUTC().toString(Qt::ISODate);
}

Run FromRead(const Compare::Run& read, const Identity& identity, const QString& hash) {
    Run run;
    run.path = read.path;
    run.identity = identity;
    run.hash = hash;
    // A broken run keeps its path, identity and hash so that a rescan can tell whether the file
    // changed, but nothing read from it.
    if (!read.failure.isEmpty()) {
        run.state = State::Broken;
        run.reason = read.failure;
        return run;
    }
    run.lines = read.lines;
    for (const Compare::Run::Line& line : read.lines) {
        if (line.kind == Compare::LineKind::Summary) {
            // Summary names are matched exactly, and a later line of the same name replaces an
            // earlier one.
            if (line.name == QLatin1String("Processor")) run.cpu = line.text;
            if (line.name == QLatin1String("Physical Memory")) run.memory = line.text;
            if (line.name == QLatin1String("Graphic")) run.gpu = line.text;
            if (line.name == QLatin1String("Operating System")) run.os = line.text;
            if (line.name == QLatin1String("Graphics driver")) run.driver = line.text;
            if (line.name == QLatin1String("Preset")) run.preset = line.text;
            if (line.name == QLatin1String("Resolution")) run.resolution = line.text;
            if (line.name == QLatin1String("Run date")) run.dateShown = line.text;
            continue;
        }
        if (line.kind != Compare::LineKind::Result) continue;
        // The benchmark is the group of the first result line, even when that line has no score.
        // The score is the first line of that group whose name holds "score" (any case) and has a
        // number.
        if (run.benchmark.isEmpty()) run.benchmark = line.group.trimmed();
        if (std::isnan(run.score) && line.group.trimmed() == run.benchmark &&
            line.name.contains(QLatin1String("score"), Qt::CaseInsensitive) && !std::isnan(line.value)) {
            run.scoreName = line.name.trimmed();
            run.score = line.value;
        }
    }
    run.date = UtcDate(run.dateShown);
    if (run.preset.contains(QLatin1String("custom"), Qt::CaseInsensitive)) run.flags = QStringLiteral("custom");
    return run;
}

}  // namespace Library
