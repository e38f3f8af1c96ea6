// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReportTool.h"

#include "cli/LibraryCommand.h"

#include "app/CompareRuns.h"
#include "app/MemoryDocument.h"
#include "app/StartUpChecks.h"
#include "app/mAppReadMark.h"
#include "output/CompareOutput.h"
#include "output/MonitoringOutput.h"
#include "output/mAppWriteData.h"
#include "output/mAppWriteMark.h"
#include "reading/Monitoring.h"
#include "reading/ResultExtraction.h"
#include "reading/ResultKinds.h"
#include "reading/SystemDetails.h"
#include "system/AppInfo.h"
#include "system/AtomicFile.h"
#include "system/Interruption.h"
#include "system/Prompts.h"
#include "system/mErrorAPI.h"
#include "system/mFileObj.h"
#include "system/mShellObj.h"
#include "system/mSystemFolder.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using mAppWriteData::Format;

const char Usage[] =
    "Usage: tallyview-report RESULT_FILE [OUTPUT_FILE]\n"
    "       tallyview-report [--format=text|csv|json] [--output=FILE] [--jobs=N] RESULT_FILE...\n"
    "\n"
    "Reads result files (.3dr, .pcr, .3dmark-result, .3dmark-11-result, and the .xml the benchmark\n"
    "exports) the way Tallyview does.\n"
    "\n"
    "The first form writes the text report of one file to OUTPUT_FILE, or to standard output.\n"
    "With --format or --output, every argument is a result file, any number of them, read in\n"
    "parallel and written in the order given:\n"
    "  --format=text     the text reports one after the other (the default)\n"
    "  --format=csv      one table (RFC 4180, UTF-8): a header row, then one row per result\n"
    "                    with the file, the seven summary lines, group, name, value, unit and\n"
    "                    status; the value is the plain number\n"
    "  --format=json     one JSON array (UTF-8) with an object per file: file, summary, groups\n"
    "                    with their rows; a file that cannot be read gives {\"file\", \"error\"}\n"
    "  -o, --output=FILE write to FILE, replaced only once complete, instead of standard output\n"
    "                    (\"-\": standard output; a device or pipe is written as it is)\n"
    "  --jobs=N          read N files at a time (default: one per processor core)\n"
    "  --monitoring      add each test's statistics from the file's monitoring data (frame rate,\n"
    "                    temperatures, clocks, loads): a section of the text report, rows of group\n"
    "                    \"Monitoring: <test>\" in CSV, a \"monitoring\" object in JSON\n"
    "  --details         add the system details (processor, graphics cards and drivers, memory\n"
    "                    modules, mainboard, drives, displays, the run): a \"System Details\"\n"
    "                    section of the text report, rows of group \"System Details: <section>\"\n"
    "                    in CSV, a \"details\" object in JSON\n"
    "  --compare         several files side by side instead of a report each: a column a file,\n"
    "                    rows matched by group and name, each value's difference to the first\n"
    "                    file in percent (text: fixed columns; csv: value and difference columns;\n"
    "                    json: columns, rows and cells)\n"
    "  --sets=folder     with --compare, one column a folder: the mean of its files (json adds\n"
    "                    minimum, maximum and spread)\n"
    "  --series          write the monitoring series of one file as CSV (time, test, a column a\n"
    "                    series with its unit) instead of its results; for a Storage run, its\n"
    "                    storage records as the file has them (member, then every column)\n"
    "  --version         print the version and end\n"
    "  --library ...     the library of every run: tallyview-report --library --help says more\n"
    "\n"
    "A result file \"-\" is read from standard input. No output is ever one of the inputs.\n"
    "\n"
    "Messages go to standard error, one per line. Examples:\n"
    "  tallyview-report run1.3dr report.txt\n"
    "  tallyview-report --format=csv -o results.csv before.3dmark-result after.3dmark-result\n"
    "  tallyview-report --format=json *.3dr\n"
    "\n"
    "Exit status: 0 when everything was read and written, 1 when a file could not be read or\n"
    "the output not written (the others are still written), 2 for wrong arguments.\n";

bool WriteAll(std::FILE* stream, const QByteArray& bytes) {
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
                         std::fflush(stream) == 0;
    // The reader went away: the end of the output, not a fault to tell.
    if (!written && errno == EPIPE) Interruption::EndForClosedOutput();
    return written;
}

struct Options {
    std::optional<Format> format;
    std::optional<QString> output;  // "-": standard output
    int jobs = 0;                   // 0: one a core
    QStringList files;              // "-": standard input
    bool monitoring = false;
    bool details = false;
    bool series = false;
    bool compare = false;
    Compare::Sets sets = Compare::Sets::None;
};

// Answers false for wrong arguments.
bool Parse(const QStringList& arguments, Options& options) {
    bool onlyFiles = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (onlyFiles || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            options.files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyFiles = true;
            continue;
        }
        if (argument == QLatin1String("--details") || argument == QLatin1String("--compare")) {
            (argument == QLatin1String("--compare") ? options.compare : options.details) = true;
            continue;
        }
        if (argument == QLatin1String("--monitoring") || argument == QLatin1String("--series")) {
            (argument == QLatin1String("--series") ? options.series : options.monitoring) = true;
            continue;
        }
        // "--name=value", "--name value" and "-o value".
        QString name = argument, value;
        const qsizetype equals = argument.indexOf(u'=');
        const bool takesValue = argument.startsWith(QLatin1String("--format")) ||
                                argument.startsWith(QLatin1String("--output")) ||
                                argument.startsWith(QLatin1String("--jobs")) ||
                                argument.startsWith(QLatin1String("--sets")) || argument == QLatin1String("-o");
        if (!takesValue) return false;
        if (equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        } else {
            if (++i >= arguments.size()) return false;
            value = arguments[i];
        }
        if (name == QLatin1String("--format")) {
            if (value == QLatin1String("text"))
                options.format = Format::Text;
            else if (value == QLatin1String("csv"))
                options.format = Format::Csv;
            else if (value == QLatin1String("json"))
                options.format = Format::Json;
            else
                return false;
        } else if (name == QLatin1String("--output") || name == QLatin1String("-o")) {
            if (value.isEmpty()) return false;
            options.output = value;
        } else if (name == QLatin1String("--sets")) {
            if (value != QLatin1String("folder")) return false;
            options.sets = Compare::Sets::Folder;
        } else if (name == QLatin1String("--jobs")) {
            bool ok = false;
            options.jobs = value.toInt(&ok);
            if (!ok || options.jobs < 1) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool IsResultFileName(const QString& path) { return ResultKinds::KindOfName(path) != ResultKinds::Kind::Unknown; }

// Whether an existing file is a ZIP archive (a result file by another name).
bool IsZipArchive(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray magic = file.read(4);
    return magic == QByteArray("PK\x03\x04", 4) || magic == QByteArray("PK\x05\x06", 4);
}

// The device and inode of what a path leads to (through links), or none.
std::optional<std::pair<dev_t, ino_t>> Identity(const QString& path) {
    struct stat st {};
    if (stat(mFileObj::NativePath(path).constData(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

// Refuses an output that would write over what is to be read, before anything is: the same
// file as an input by any name or link. Answers the message, or an empty text.
QString OutputOverInput(const Options& options) {
    if (!options.output || *options.output == QLatin1String("-")) return {};
    const auto output = Identity(*options.output);
    if (!output) return {};
    for (const QString& file : options.files)
        if (file != QLatin1String("-") && Identity(file) == output)
            return QStringLiteral("The output %1 is the result file %2: nothing was read or written.")
                .arg(*options.output, file);
    return {};
}

// Standard input kept in a file of its own while it is read, named as its content's kind asks.
class StandardInput {
public:
    ~StandardInput() {
        if (!m_folder.isEmpty()) mShellObj::ShellFileOperation(mShellObj::FO_DELETE, m_folder, QString(), 0);
        m_guard.reset();
        if (m_lock >= 0) ::close(m_lock);
    }
    // Reads standard input whole; the file's path, or an empty text with the reason shown.
    QString Take(std::FILE* in) {
        const QString temp = mSystemFolder::GetTempFolder();
        if (temp == QLatin1String("/")) {
            Prompts::ShowWarning(mSystemFolder::TempFolderProblem());
            return {};
        }
        QByteArray folder = mFileObj::NativePath(temp + QStringLiteral("stdin-XXXXXX"));
        if (!mkdtemp(folder.data())) {
            Prompts::ShowWarning(mErrorAPI::GetSystemErrorText(errno).trimmed());
            return {};
        }
        m_folder = mFileObj::PathFromNative(folder);
        // Locked while it is in use; taken away if the run is interrupted.
        m_guard.emplace(folder);
        m_lock = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_lock >= 0) Interruption::TryLock(m_lock);
        QString spooled = m_folder + QStringLiteral("/standard input");
        {
            AtomicFile file(spooled);
            bool ok = file.open();
            char buffer[64 * 1024];
            for (size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
                ok = file.write(buffer, qint64(n));
            if (ok && std::ferror(in)) ok = false;
            if (!ok || !file.commit()) {
                Prompts::ShowWarning(
                    QStringLiteral("Standard input could not be read: %1")
                        .arg(file.errorString().isEmpty() ? QStringLiteral("read error") : file.errorString()));
                return {};
            }
        }
        // A name its reader is chosen by; a file that is no result file keeps none and is refused.
        const QString extension = ResultKinds::Extension(ResultKinds::KindOfContent(spooled));
        if (extension.isEmpty()) return spooled;
        QString named = spooled + u'.' + extension;
        QFile::rename(spooled, named);
        return named;
    }

private:
    QString m_folder;
    std::optional<Interruption::RemoveIfInterrupted> m_guard;
    int m_lock = -1;
};

// Where the output goes: standard output, or a file replaced once complete.
class Output {
public:
    Output(std::FILE* out, const std::optional<QString>& path) : m_out(out) {
        if (path && *path != QLatin1String("-")) {
            m_file.emplace(*path);
            m_ok = m_file->open();
        }
    }
    void Write(const QByteArray& bytes) {
        if (!m_ok || bytes.isEmpty()) return;
        m_ok = m_file ? m_file->write(bytes) : WriteAll(m_out, bytes);
    }
    // Why the file cannot be written, or an empty text.
    QString Problem() const { return m_ok || !m_file ? QString() : m_file->errorString(); }
    // Answers the reason it failed, or an empty text.
    QString Finish() {
        if (m_file && m_ok) m_ok = m_file->commit();
        if (m_ok) return {};
        return m_file ? m_file->errorString() : QStringLiteral("standard output cannot be written");
    }

private:
    std::FILE* m_out;
    std::optional<AtomicFile> m_file;
    bool m_ok = true;
};

// The sections a file's text report adds after its results, and their rows: the system details,
// the monitoring statistics.
struct ExtraSections {
    MemoryDocument details;
    MemoryDocument monitoring;
    std::vector<mAppWriteMark::ReportSection> sections;
    ExtraSections(const QString& path, const ShownDocument& document, const Options& options) {
        if (options.details) {
            SystemDetails::WriteRows(document.details(), details);
            sections.push_back({QStringLiteral("System Details"), &details});
        }
        if (options.monitoring) {
            const Monitoring::Data data = Monitoring::Read(path, document.devices());
            if (!data.problem.isEmpty()) monitoring.appendRow(RowKind::Group, data.problem);
            MonitoringOutput::WriteStatisticRows(data, monitoring);
            sections.push_back(
                {QStringLiteral("Monitoring (measured during the run, not the tests' results)"), &monitoring});
        }
    }
};

// The one-file form of old: a text report to a file or to standard output.
int RunSingle(const QString& path, const Options& options, std::FILE* out) {
    MemoryDocument document;
    document.setWantedDetails(options.details ? DetailsWanted::All : DetailsWanted::None);
    // The viewer checks the file before it empties its window; a missing file ends that way.
    if (!mFileObj::FileExists(path, true)) {
        Prompts::ShowWarning(QStringLiteral("Unable to open ") + mFileObj::GetFileName(path));
        return 1;
    }
    if (!mAppReadMark::LoadResultFile(path, document)) return 1;
    for (const QString& warning : document.warnings()) Prompts::ShowWarning(warning);
    const ExtraSections extra(path, document, options);
    Output output(out, options.output);
    // Written as it is made: a long report is never held whole.
    mAppWriteMark::WriteEncodedReport(
        document, QDateTime::currentDateTime(),
        [&](const QByteArray& bytes) {
            output.Write(bytes);
            return output.Problem().isEmpty();
        },
        extra.sections);
    if (const QString problem = output.Finish(); !problem.isEmpty()) {
        const QString where = options.output && *options.output != QLatin1String("-")
                                  ? *options.output
                                  : QStringLiteral("standard output");
        Prompts::ShowWarning(QStringLiteral("The report could not be written to %1: %2").arg(where, problem));
        return 1;
    }
    return 0;
}

// The monitoring series of one file, as CSV.
int RunSeries(const QString& path, const Options& options, std::FILE* out) {
    if (!mFileObj::FileExists(path, true)) {
        Prompts::ShowWarning(QStringLiteral("Unable to open ") + mFileObj::GetFileName(path));
        return 1;
    }
    const Monitoring::Data data = Monitoring::Read(path);
    // The Storage benchmark records no series: its records are what there is to export.
    if (data.problem.isEmpty() && data.times.empty() && !data.storage.empty()) {
        Output output(out, options.output);
        output.Write(MonitoringOutput::StorageCsv(Monitoring::ReadStorageRecords(path)));
        if (const QString problem = output.Finish(); !problem.isEmpty()) {
            Prompts::ShowWarning(QStringLiteral("The storage records could not be written: %1").arg(problem));
            return 1;
        }
        return 0;
    }
    if (!data.problem.isEmpty() || data.times.empty()) {
        Prompts::ShowWarning(data.problem.isEmpty() ? QStringLiteral("The file has no monitoring series.")
                                                    : data.problem);
        return 1;
    }
    Output output(out, options.output);
    output.Write(MonitoringOutput::SeriesCsv(data));
    if (const QString problem = output.Finish(); !problem.isEmpty()) {
        Prompts::ShowWarning(QStringLiteral("The series could not be written: %1").arg(problem));
        return 1;
    }
    return 0;
}

// Several files side by side: read on all cores, then the one table.
int RunCompare(const Options& options, const QStringList& paths, std::FILE* out) {
    std::vector<Compare::Run> runs = CompareRuns::ReadAll(paths, options.jobs);
    // Standard input is named as given.
    for (qsizetype i = 0; i < paths.size(); ++i) runs[std::size_t(i)].path = options.files[i];
    const Compare::Table table = Compare::Build(runs, options.sets);
    // The text lists them above its table.
    if (options.format.value_or(Format::Text) != Format::Text)
        for (const QString& failure : table.failures) Prompts::ShowWarning(QStringLiteral("Not compared: ") + failure);
    QByteArray bytes;
    switch (options.format.value_or(Format::Text)) {
        case Format::Csv: bytes = CompareOutput::Csv(table); break;
        case Format::Json: bytes = QJsonDocument(CompareOutput::Json(table)).toJson(QJsonDocument::Indented); break;
        case Format::Text: bytes = mAppWriteMark::EncodeReport(CompareOutput::Text(table)); break;
    }
    Output output(out, options.output);
    output.Write(bytes);
    if (const QString problem = output.Finish(); !problem.isEmpty()) {
        Prompts::ShowWarning(QStringLiteral("The comparison could not be written: ") + problem);
        return 1;
    }
    // The table of the others is written all the same; the status tells a script one was missing.
    return table.columns.empty() || !table.failures.isEmpty() ? 1 : 0;
}

// Where the output of the files read on several threads goes, in the order of the arguments:
// a file's output is kept while files before it are still being written, and goes straight
// through once its turn comes, so that a big output is never held whole.
class InTurn {
public:
    InTurn(Output& output, std::FILE* err, Format format, qsizetype count, qsizetype window)
        : m_output(output), m_err(err), m_format(format), m_results(std::size_t(count)), m_window(window) {}

    // Waits until the file of that index may be read: at most `window` files ahead of the writer.
    void WaitToRead(qsizetype index) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return index < m_written + m_window; });
    }

    // One file's output on its way.
    class File {
    public:
        File(InTurn& turn, qsizetype index) : m_turn(turn), m_index(index) {}
        // The messages of reading the file, shown before its output.
        void SetMessages(const QStringList& messages) { m_messages = messages; }
        // A piece of the file's output.
        bool Write(const QByteArray& piece) {
            if (!m_streaming && m_turn.m_writtenNow.load() == m_index) {
                // Every file before this one is written: the output is this file's until it is done.
                m_streaming = true;
                m_turn.Begin(m_index, m_messages);
                m_turn.m_output.Write(m_kept);
                m_kept.clear();
            }
            if (m_streaming) {
                m_turn.m_output.Write(piece);
                return m_turn.m_output.Problem().isEmpty();
            }
            m_kept += piece;
            return true;
        }
        // The file is done: ok or failed, with its messages so far.
        void Finish(bool ok, const QStringList& messages) {
            if (m_streaming) {
                if (messages.size() > m_messages.size())
                    WriteAll(m_turn.m_err, (messages.mid(m_messages.size()).join(u'\n') + u'\n').toLocal8Bit());
                m_turn.Done(m_index, ok, {}, {}, true);
            } else {
                m_turn.Done(m_index, ok, std::move(m_kept), messages, false);
            }
        }
        bool Streaming() const { return m_streaming; }

    private:
        InTurn& m_turn;
        qsizetype m_index;
        bool m_streaming = false;
        QByteArray m_kept;
        QStringList m_messages;
    };

    // Writes the kept output of each file in turn, as soon as it and those before it are done;
    // answers false when any file failed.
    bool WriteAllInTurn() {
        bool failed = false;
        for (qsizetype index = 0; index < qsizetype(m_results.size()); ++index)
            if (!WriteInTurn(index)) failed = true;
        return !failed;
    }

    // Writes the kept output of that file once it and those before it are done; answers false when
    // it failed.
    bool WriteInTurn(qsizetype index) {
        Result result;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_results[std::size_t(index)].has_value(); });
            result = std::move(*m_results[std::size_t(index)]);
            m_results[std::size_t(index)].reset();
        }
        if (result.streamed) return result.ok;  // written by its reader, which moved the turn on
        Begin(index, result.messages);
        m_output.Write(result.bytes);
        Advance(index + 1);
        return result.ok;
    }

private:
    struct Result {
        bool ok = false;
        bool streamed = false;
        QByteArray bytes;
        QStringList messages;
    };

    // What goes before a file's output: its messages, and in JSON the array's separator.
    void Begin(qsizetype index, const QStringList& messages) {
        if (!messages.isEmpty()) WriteAll(m_err, (messages.join(u'\n') + u'\n').toLocal8Bit());
        if (m_format == Format::Json) m_output.Write(index == 0 ? "\n" : ",\n");
    }
    void Advance(qsizetype written) {
        std::lock_guard lock(m_mutex);
        m_written = written;
        m_writtenNow.store(written);
        m_changed.notify_all();
    }
    void Done(qsizetype index, bool ok, QByteArray bytes, QStringList messages, bool streamed) {
        if (streamed) Advance(index + 1);
        std::lock_guard lock(m_mutex);
        m_results[std::size_t(index)] = Result{ok, streamed, std::move(bytes), std::move(messages)};
        m_changed.notify_all();
    }

    Output& m_output;
    std::FILE* m_err;
    Format m_format;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<Result>> m_results;
    qsizetype m_window;
    qsizetype m_written = 0;                 // files whose output is written whole
    std::atomic<qsizetype> m_writtenNow{0};  // the same, read without the lock
};

// Reads one file and writes its output as it is made; `label` names it in the output ("-" for
// standard input). Nothing it meets, running out of memory included, ends the run: it is that
// file's failure.
void ReadOne(const QString& path, const QString& label, Format format, const Options& options, InTurn::File& out) {
    Prompts::CollectingService prompts;
    const Prompts::ScopedService installed(prompts);
    const QString unable = QStringLiteral("Unable to open ") + mFileObj::GetFileName(label);
    const mAppWriteData::ByteSink sink = [&out](const QByteArray& piece) { return out.Write(piece); };
    bool ok = false;
    try {
        MemoryDocument document;
        document.setWantedDetails(options.details ? DetailsWanted::All : DetailsWanted::None);
        DocumentState state;
        ok = mAppReadMark::ReadResultFile(path, document, state);
        if (!ok && (prompts.lines.isEmpty() || prompts.lines.last() != unable)) prompts.lines << unable;
        for (const QString& warning : document.warnings())
            prompts.lines << mFileObj::GetFileName(label) + QStringLiteral(": ") + warning;
        if (ok) {
            switch (format) {
                case Format::Text: {
                    const ExtraSections extra(path, document, options);
                    out.SetMessages(prompts.lines);
                    mAppWriteMark::WriteEncodedReport(document, QDateTime::currentDateTime(), sink, extra.sections);
                    break;
                }
                case Format::Csv:
                    if (options.details)
                        SystemDetails::WriteRows(document.details(), document, QStringLiteral("System Details: "));
                    if (options.monitoring)
                        MonitoringOutput::WriteStatisticRows(Monitoring::Read(path, document.devices()), document,
                                                             QStringLiteral("Monitoring: "));
                    out.SetMessages(prompts.lines);
                    mAppWriteData::WriteCsvRows(document, label, sink);
                    break;
                case Format::Json: {
                    QJsonObject more;
                    if (options.details)
                        more.insert(QStringLiteral("details"), mAppWriteData::DetailsJson(document.details()));
                    if (options.monitoring)
                        more.insert(QStringLiteral("monitoring"),
                                    MonitoringOutput::JsonObject(Monitoring::Read(path, document.devices())));
                    out.SetMessages(prompts.lines);
                    mAppWriteData::WriteJson(document, label, more, sink);
                    break;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        ok = false;
        prompts.lines << QStringLiteral("There is not enough memory to write the output of %1.").arg(label) << unable;
    } catch (const std::exception& error) {
        ok = false;
        prompts.lines << QString::fromLocal8Bit(error.what()) << unable;
    }
    // A failure before any output: the file's place says why (in JSON an object of its own).
    if (!ok && !out.Streaming() && format == Format::Json) {
        out.SetMessages(prompts.lines);
        try {
            sink(mAppWriteData::JsonText(mAppWriteData::JsonError(label, prompts.lines.join(u'\n'))));
        } catch (const std::bad_alloc&) {
            sink("{}");
        }
    }
    out.Finish(ok, prompts.lines);
}

// Reads the files on several threads and writes what they give in the order of the arguments,
// each as soon as it and those before it are done.
int RunMany(const Options& options, const QStringList& paths, std::FILE* out, std::FILE* err) {
    const Format format = options.format.value_or(Format::Text);
    const qsizetype count = options.files.size();
    const int jobs = int(std::min<qsizetype>(
        count, options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency())));
    Output output(out, options.output);
    if (const QString problem = output.Problem(); !problem.isEmpty()) {
        WriteAll(err, (QStringLiteral("The output could not be written to %1: %2\n").arg(*options.output, problem))
                          .toLocal8Bit());
        return 1;
    }
    if (format == Format::Csv) output.Write(mAppWriteData::CsvHeader());
    if (format == Format::Json) output.Write("[");

    // Readers stay at most this far ahead of the writer, so memory stays bounded.
    InTurn turn(output, err, format, count, qsizetype(jobs) * 4);
    bool allRead = true;
    if (jobs == 1) {
        // One at a time on this thread: handing each file over to another costs more than reading
        // a small one.
        for (qsizetype index = 0; index < count; ++index) {
            {
                InTurn::File file(turn, index);
                ReadOne(paths[index], options.files[index], format, options, file);
            }
            if (!turn.WriteInTurn(index)) allRead = false;
        }
    } else {
        std::atomic<qsizetype> next{0};
        std::vector<std::thread> workers;
        workers.reserve(size_t(jobs));
        for (int j = 0; j < jobs; ++j) {
            workers.emplace_back([&] {
                for (qsizetype index; (index = next.fetch_add(1)) < count;) {
                    turn.WaitToRead(index);
                    InTurn::File file(turn, index);
                    ReadOne(paths[index], options.files[index], format, options, file);
                }
            });
        }
        allRead = turn.WriteAllInTurn();
        for (std::thread& worker : workers) worker.join();
    }
    if (format == Format::Json) output.Write(count > 0 ? "\n]\n" : "]\n");
    const QString problem = output.Finish();
    if (!problem.isEmpty()) {
        const QString where = options.output ? *options.output : QStringLiteral("standard output");
        WriteAll(err,
                 (QStringLiteral("The output could not be written to %1: %2\n").arg(where, problem)).toLocal8Bit());
        return 1;
    }
    return allRead ? 0 : 1;
}

}  // namespace

namespace {

// Standard output could not take the help or the version (a full disk): said, status 1.
int NotWritten(std::FILE* err) {
    const int error = errno;
    WriteAll(err, "standard output cannot be written: " + QByteArray(std::strerror(error)) + '\n');
    return 1;
}

}  // namespace

int RunReportTool(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    if (arguments.contains(QLatin1String("--library"))) return RunLibraryCommand(arguments, out, err);
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        return WriteAll(out, QByteArray(Usage)) ? 0 : NotWritten(err);
    }
    if (arguments.contains(QLatin1String("--version")))
        return WriteAll(out, ("tallyview-report " + AppInfo::VersionText() + u'\n').toLocal8Bit()) ? 0
                                                                                                   : NotWritten(err);
    Options options;
    const bool parsed = Parse(arguments, options);
    const bool many = !options.series && (options.format || options.output || options.jobs > 0 || options.compare);
    // Said in words rather than with the whole usage: the comparison has its own rows.
    if (parsed && options.compare && (options.series || options.monitoring || options.details)) {
        WriteAll(err, QByteArrayLiteral("--compare cannot be combined with --monitoring, --details or --series: the "
                                        "comparison already has the monitoring statistics of current files and the "
                                        "run settings of each.\n"));
        return 2;
    }
    if (!parsed || options.files.isEmpty() || (!many && options.files.size() > 2) || options.files.count("-") > 1 ||
        (options.series && (options.files.size() != 1 || options.format || options.monitoring)) ||
        (options.compare && (options.series || options.monitoring || options.details)) ||
        (options.sets != Compare::Sets::None && !options.compare)) {
        std::fputs(Usage, err);
        return 2;
    }
    const auto refuse = [err](const QString& message) {
        WriteAll(err, mFileObj::NativePath(message + u'\n'));
        return 2;
    };
    if (!many && options.files.size() == 2) {
        // The one-file form's second argument is where the report goes: never over a result file.
        const QString& second = options.files[1];
        if (second != QLatin1String("-") && mFileObj::FileExists(second, false) &&
            (IsResultFileName(second) || IsZipArchive(second)))
            return refuse(QStringLiteral("%1 is a result file, not a report: to read several result files, give "
                                         "--format=text; to write the report there all the same, give -o %1.")
                              .arg(second));
        options.output = second;
        options.files.removeLast();
    }
    if (const QString problem = OutputOverInput(options); !problem.isEmpty()) return refuse(problem);

    Prompts::StreamService prompts(err);
    const Prompts::ScopedService installed(prompts);
    if (!StartUpChecks::CheckRequiredLibraries()) return 1;
    // What an interrupted run left: in the temporary folder, and beside the output.
    ResultExtraction::RemoveStaleFiles();
    if (options.output && *options.output != QLatin1String("-")) {
        const QByteArray output = mFileObj::NativePath(*options.output);
        const qsizetype slash = output.lastIndexOf('/');
        Interruption::RemoveUnlockedFiles(slash < 0    ? "."
                                          : slash == 0 ? "/"
                                                       : output.left(slash),
                                          ".tallyview-", ".tmp");
    }
    // The files to read: standard input is kept in a file of its own first.
    StandardInput standardInput;
    QStringList paths = options.files;
    if (const qsizetype stdinAt = paths.indexOf(QStringLiteral("-")); stdinAt >= 0) {
        paths[stdinAt] = standardInput.Take(stdin);
        if (paths[stdinAt].isEmpty()) {
            Prompts::ShowWarning(QStringLiteral("Unable to open standard input"));
            return 1;
        }
    }
    if (options.series) return RunSeries(paths[0], options, out);
    if (options.compare) return RunCompare(options, paths, out);
    if (!many) return RunSingle(paths[0], options, out);
    return RunMany(options, paths, out, err);
}
