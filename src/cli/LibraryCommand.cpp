// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LibraryCommand.h"

#include "library/LibraryIndexer.h"
#include "library/LibraryStore.h"
#include "library/Regressions.h"
#include "output/LibraryOutput.h"
#include "output/mAppWriteData.h"
#include "system/mFileObj.h"
#include "system/mNumberFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <optional>

namespace {

// The help text: printed to standard output for --help or -h, and to standard error with status 2
// after wrong arguments. The commands and options it names are the ones RunLibraryCommand accepts.
const char LibraryUsage[] =
    "Usage: tallyview-report --library [--db PATH] add DIR...\n"
    "       tallyview-report --library [--db PATH] list [--filter QUERY] [--format=text|csv|json]\n"
    "       tallyview-report --library [--db PATH] trend BENCHMARK [--metric NAME] [--format=text|csv|json]\n"
    "       tallyview-report --library [--db PATH] forget PATH...\n"
    "\n"
    "The library of every run: result files of the folders added, read once and kept with what\n"
    "they hold ($XDG_DATA_HOME/tallyview/library.sqlite unless --db says otherwise).\n"
    "  add DIR...      index every result file under the folders (sub-folders too) and keep the\n"
    "                  folders: a later add reads only what is new or changed and marks what went\n"
    "  list            the runs, in the order they were made; --filter takes what the search box\n"
    "                  takes: words, gpu:4070, driver:561, score:>12000, after:2025-01-01,\n"
    "                  benchmark:\"time spy\"; runs that fell behind their history are marked\n"
    "  trend NAME      a benchmark's main score (or --metric, any value by name: \"Graphics score\",\n"
    "                  \"GPU temperature, average\") run by run\n"
    "  forget PATH...  forget the runs of these files, or of every file under these folders\n"
    "\n"
    "Exit status: 0 when done, 1 when files could not be read (listed with their reasons), 2 for\n"
    "wrong arguments or a library that cannot be used.\n";

// Answers true only when every byte was taken and the flush succeeded, so a full disk or a closed
// pipe becomes status 1 in the callers.
bool Write(std::FILE* stream, const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

// The newline is added before the conversion, so the text and its line end go out in one write.
bool WriteLine(std::FILE* stream, const QString& text) { return Write(stream, mFileObj::NativePath(text + u'\n')); }

// A run without a score (NaN) gives an empty cell; any other score is shown with no decimals.
QString Score(double value) { return std::isnan(value) ? QString() : mNumberFormat::FormatNumber(value, 0); }

// One column of the text listing, cut where it is too long.
QString Cell(const QString& text, int width) {
    const QString shown = mAppWriteData::Printable(text);
    // Every cell comes out exactly `width` characters wide, with at least one space before the
    // next column. For a width of 28, a text of up to 27 characters is padded to 28, and a text of
    // 28 or more is cut to 26 followed by "~ ".
    return shown.size() > width - 1 ? shown.left(width - 2) + QStringLiteral("~ ") : shown.leftJustified(width);
}

// The runs the filter matches. When the store rejects the filter it sets the error text, and the
// command ends with status 2 before anything reaches standard output.
int List(const LibraryStore& store, const QString& filter, const QString& format, std::FILE* out, std::FILE* err) {
    QString error;
    const std::vector<Library::Run> runs = store.Find(filter, &error);
    if (!error.isEmpty()) {
        WriteLine(err, error);
        return 2;
    }
    // Fallen behind against the whole history, whatever the filter shows.
    const QHash<qint64, Regressions::Verdict> verdicts = Regressions::JudgeRuns(store.Find(QString()));
    // Gives the verdict's reason only for a run that was judged and flagged. A run missing from
    // the verdicts, or judged but not flagged, gives an empty text, which adds nothing to its
    // line.
    const auto regression = [&](const Library::Run& run) {
        const auto v = verdicts.constFind(run.id);
        return v != verdicts.constEnd() && v->flagged ? v->reason : QString();
    };
    QByteArray bytes;
    // Any format other than json or csv gives the fixed-width text; RunLibraryCommand has already
    // limited the format to these three names.
    if (format == QLatin1String("json")) {
        bytes = LibraryOutput::Json(runs, verdicts);
    } else if (format == QLatin1String("csv")) {
        bytes = LibraryOutput::Csv(runs, verdicts);
    } else {
        QString text = Cell(QStringLiteral("Date"), 28) + Cell(QStringLiteral("Benchmark"), 22) +
                       Cell(QStringLiteral("Score"), 10) + Cell(QStringLiteral("Graphics card"), 30) +
                       Cell(QStringLiteral("Driver"), 18) + QStringLiteral("File\n");
        for (const Library::Run& run : runs) {
            QString line = Cell(run.dateShown, 28) + Cell(run.benchmark, 22) + Cell(Score(run.score), 10) +
                           Cell(run.gpu, 30) + Cell(run.driver, 18) + mAppWriteData::Printable(run.path);
            // A run that was not read keeps its line, with its state's name and reason added in
            // brackets.
            if (run.state != Library::State::Read)
                line += QStringLiteral("  (%1: %2)").arg(LibraryOutput::StateName(run.state), run.reason);
            if (const QString r = regression(run); !r.isEmpty()) line += QStringLiteral("  ! ") + r;
            // Trimming drops the padding that trailing empty cells leave, so no line ends in
            // spaces.
            text += line.trimmed() + u'\n';
        }
        bytes = mFileObj::NativePath(text);
    }
    // Status 1 only when the output could not be written.
    return Write(out, bytes) ? 0 : 1;
}

// Finds the benchmark's points. With no metric it uses the main score; otherwise it uses the value
// of that name.
int Trend(const LibraryStore& store, const QString& benchmark, const QString& metric, const QString& format,
          std::FILE* out, std::FILE* err) {
    QString error;
    const std::vector<LibraryStore::TrendPoint> points = store.Trend(benchmark, metric, &error);
    if (!error.isEmpty()) {
        WriteLine(err, error);
        return 2;
    }
    // No matching run is not a store error but ends with status 1. The message names the value
    // that was looked for when a metric was given.
    if (points.empty()) {
        WriteLine(
            err,
            metric.isEmpty()
                ? QStringLiteral("The library has no run of %1 with a score.").arg(benchmark)
                : QStringLiteral("The library has no run of %1 with a value named \"%2\".").arg(benchmark, metric));
        return 1;
    }
    QByteArray bytes;
    if (format == QLatin1String("json")) {
        QJsonArray array;
        for (const LibraryStore::TrendPoint& p : points)
            array.append(QJsonObject{{"date", p.date},
                                     {"value", p.value},
                                     {"gpu", p.gpu},
                                     {"driver", p.driver},
                                     {"cpu", p.cpu},
                                     {"preset", p.preset},
                                     {"file", p.path}});
        bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    } else if (format == QLatin1String("csv")) {
        // Rows end in CRLF, the header included. The text fields go through CsvField, while the
        // value is written as a plain number.
        QString text = QStringLiteral("date,value,gpu,driver,cpu,preset,file\r\n");
        for (const LibraryStore::TrendPoint& p : points)
            text += QStringList{mAppWriteData::CsvField(p.date), mNumberFormat::PlainNumber(p.value),
                                mAppWriteData::CsvField(p.gpu),  mAppWriteData::CsvField(p.driver),
                                mAppWriteData::CsvField(p.cpu),  mAppWriteData::CsvField(p.preset),
                                mAppWriteData::CsvField(p.path)}
                        .join(u',') +
                    QStringLiteral("\r\n");
        bytes = text.toUtf8();
    } else {
        QString text;
        QString driver;
        // `driver` holds the previous point's driver. It is empty before the first point, so the
        // first point is never marked, and neither is a point that follows one with no driver.
        for (const LibraryStore::TrendPoint& p : points) {
            // A change of driver is where a trend often turns: said where it happens.
            const QString mark =
                !driver.isEmpty() && p.driver != driver ? QStringLiteral("  (driver changed)") : QString();
            driver = p.driver;
            text += Cell(p.dateShown, 28) +
                    Cell(mNumberFormat::FormatNumber(p.value, std::abs(p.value) < 1000 ? 2 : 0), 12) + Cell(p.gpu, 30) +
                    mAppWriteData::Printable(p.driver) + mark + u'\n';
        }
        bytes = mFileObj::NativePath(text);
    }
    return Write(out, bytes) ? 0 : 1;
}

// Every argument is checked before any folder is stored, so one that is not a folder ends the
// command with status 2 and nothing is added. Each folder is made absolute and cleaned, so a
// folder given relatively or with ".." is kept under one name.
int Add(LibraryStore& store, const QStringList& folders, std::FILE* out, std::FILE* err) {
    QStringList absolute;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (!info.isDir()) {
            WriteLine(err, QStringLiteral("%1 is not a folder.").arg(folder));
            return 2;
        }
        absolute << QDir::cleanPath(info.absoluteFilePath());
    }
    for (const QString& folder : absolute) {
        QString error;
        // A folder the store refuses stops the command; the folders stored before it stay stored
        // and are not indexed.
        if (!store.AddFolder(folder, &error)) {
            WriteLine(err, error);
            return 2;
        }
    }
    LibraryIndexer::Options options;
    // Progress is drawn only when standard error is a terminal, because each update returns to the
    // start of the same line.
    const bool terminal = ::isatty(::fileno(err)) == 1;
    if (terminal)
        options.progress = [err](int done, int total) {
            std::fprintf(err, "\rReading %d of %d files", done, total);
            std::fflush(err);
        };
    const LibraryIndexer::Outcome outcome = LibraryIndexer::Index(store, absolute, options);
    // Ends the progress line, so that the messages that follow start on a line of their own.
    if (terminal && outcome.read > 0) std::fputc('\n', err);
    for (const QString& folder : outcome.unreadableFolders)
        WriteLine(err, QStringLiteral("%1: the folder cannot be read.").arg(folder));
    for (const QString& failure : outcome.failures) WriteLine(err, failure);
    // A library that could not be written outranks unreadable files: status 2 instead of 1.
    if (!outcome.error.isEmpty()) {
        WriteLine(err, QStringLiteral("The library could not be written: %1").arg(outcome.error));
        return 2;
    }
    // The summary goes to standard output. The status is 1 when the summary cannot be written or
    // when any file or folder could not be read, and 0 otherwise.
    if (!WriteLine(out, LibraryIndexer::Summary(outcome) + u'.')) return 1;
    return outcome.failures.isEmpty() && outcome.unreadableFolders.isEmpty() ? 0 : 1;
}

}  // namespace

int RunLibraryCommand(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    // Help is answered before anything is parsed, even when other arguments are wrong.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return Write(out, QByteArray(LibraryUsage)) ? 0 : 1;
    QString db, filter, metric, format = QStringLiteral("text"), command;
    QStringList operands;
    bool wrong = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Accepts "--name=value" or "--name value"; the second form takes the next argument by
        // advancing i. A bare "--db" given last has no value, so it falls through to the "--"
        // check and is counted as wrong.
        const auto value = [&](const QString& name) -> std::optional<QString> {
            if (argument.startsWith(name + u'=')) return argument.mid(name.size() + 1);
            if (argument == name && i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        // --library is the switch that led here and is skipped wherever it stands.
        if (argument == QLatin1String("--library")) continue;
        if (const auto v = value(QStringLiteral("--db"))) {
            db = *v;
        } else if (const auto f = value(QStringLiteral("--filter"))) {
            filter = *f;
        } else if (const auto m = value(QStringLiteral("--metric"))) {
            metric = *m;
        } else if (const auto o = value(QStringLiteral("--format"))) {
            format = *o;
        } else if (argument.startsWith(QLatin1String("--"))) {
            wrong = true;
        } else if (command.isEmpty()) {
            command = argument;
        } else {
            operands << argument;
        }
    }
    // The number of operands each command needs: add and forget at least one, list none, trend
    // exactly one.
    const bool known = (command == QLatin1String("add") && !operands.isEmpty()) ||
                       (command == QLatin1String("list") && operands.isEmpty()) ||
                       (command == QLatin1String("trend") && operands.size() == 1) ||
                       (command == QLatin1String("forget") && !operands.isEmpty());
    // An unknown option, an unknown format, or --filter or --metric given to a command that does
    // not use it prints the usage to standard error, with status 2.
    if (wrong || !known || !QStringList{"text", "csv", "json"}.contains(format) ||
        (!filter.isEmpty() && command != QLatin1String("list")) ||
        (!metric.isEmpty() && command != QLatin1String("trend"))) {
        std::fputs(LibraryUsage, err);
        return 2;
    }
    QString notice, error;
    // The library is opened only after the arguments have been checked, so wrong arguments never
    // open it. A notice from opening is shown even when opening succeeded.
    std::unique_ptr<LibraryStore> store =
        LibraryStore::Open(db.isEmpty() ? LibraryStore::DefaultPath() : db, &notice, &error);
    if (!notice.isEmpty()) WriteLine(err, notice);
    if (!store) {
        WriteLine(err, error);
        return 2;
    }
    if (command == QLatin1String("add")) return Add(*store, operands, out, err);
    if (command == QLatin1String("list")) return List(*store, filter, format, out, err);
    if (command == QLatin1String("trend")) return Trend(*store, operands[0], metric, format, out, err);
    // Only forget is left here. Its paths are made absolute and cleaned the same way add treats
    // its folders.
    QStringList paths;
    for (const QString& path : operands) paths << QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const int forgotten = store->Forget(paths, &error);
    // A negative count means the library could not be written: status 2.
    if (forgotten < 0) {
        WriteLine(err, QStringLiteral("The library could not be written: %1").arg(error));
        return 2;
    }
    return WriteLine(out, QStringLiteral("%1 runs forgotten.").arg(forgotten)) ? 0 : 1;
}
