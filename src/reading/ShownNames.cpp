// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ShownNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>
#include <vector>

namespace ShownNames {
namespace {

// The names made whole. They are looked up by their English text, so this list only has to name
// them for the reader of the sources; the test of the translations walks the windows and finds
// any that is made elsewhere and missing here.
[[maybe_unused]] constexpr const char* Names[] = {
    // Results of current files. Benchmark and test names ("Time Spy", "Graphics test 1", "CPU
    // test", "Demo") and "3DMark score" are the benchmark's own and stay as they are.
    QT_TRANSLATE_NOOP("ShownNames", "Graphics score"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU score"),
    QT_TRANSLATE_NOOP("ShownNames", "Physics score"),
    QT_TRANSLATE_NOOP("ShownNames", "Combined score"),
    QT_TRANSLATE_NOOP("ShownNames", "Storage score"),
    QT_TRANSLATE_NOOP("ShownNames", "Score"),
    QT_TRANSLATE_NOOP("ShownNames", "Frame rate stability"),
    QT_TRANSLATE_NOOP("ShownNames", "Best loop score"),
    QT_TRANSLATE_NOOP("ShownNames", "Worst loop score"),
    QT_TRANSLATE_NOOP("ShownNames", "Stress test result"),
    QT_TRANSLATE_NOOP("ShownNames", "Loops done"),
    QT_TRANSLATE_NOOP("ShownNames", "Average frame rate"),
    QT_TRANSLATE_NOOP("ShownNames", "Average bandwidth"),
    QT_TRANSLATE_NOOP("ShownNames", "Average access time"),
    // Monitoring: series, devices, the stress test's summary, the storage table.
    QT_TRANSLATE_NOOP("ShownNames", "Frame rate"),
    QT_TRANSLATE_NOOP("ShownNames", "Frame rate, loop average"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU load"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU utility"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU power (as reported)"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU clock (average)"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU temperature (highest)"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU clock"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU temperature"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU load"),
    QT_TRANSLATE_NOOP("ShownNames", "Memory clock"),
    QT_TRANSLATE_NOOP("ShownNames", "Fan speed"),
    QT_TRANSLATE_NOOP("ShownNames", "Video memory used"),
    QT_TRANSLATE_NOOP("ShownNames", "System memory used"),
    QT_TRANSLATE_NOOP("ShownNames", "Activity"),
    QT_TRANSLATE_NOOP("ShownNames", "Processor"),
    QT_TRANSLATE_NOOP("ShownNames", "Stress test"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU temperature rise"),
    QT_TRANSLATE_NOOP("ShownNames", "Frame rate, average"),
    QT_TRANSLATE_NOOP("ShownNames", "Frame rate, minimum"),
    QT_TRANSLATE_NOOP("ShownNames", "Frame rate, maximum"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU temperature, average"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU temperature, maximum"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU clock, average"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU load, average"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU temperature, maximum"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU clock, average"),
    QT_TRANSLATE_NOOP("ShownNames", "CPU load, average"),
    QT_TRANSLATE_NOOP("ShownNames", "Bandwidth"),
    QT_TRANSLATE_NOOP("ShownNames", "Access time"),
    //: a column of access times, under "Access time"
    QT_TRANSLATE_NOOP("ShownNames", "average"),
    QT_TRANSLATE_NOOP("ShownNames", "50th percentile"),
    QT_TRANSLATE_NOOP("ShownNames", "90th percentile"),
    QT_TRANSLATE_NOOP("ShownNames", "95th percentile"),
    QT_TRANSLATE_NOOP("ShownNames", "99th percentile"),
    QT_TRANSLATE_NOOP("ShownNames", "99.99th percentile"),
    // The system details' sections and lines.
    QT_TRANSLATE_NOOP("ShownNames", "Graphics"),
    QT_TRANSLATE_NOOP("ShownNames", "Memory"),
    QT_TRANSLATE_NOOP("ShownNames", "Mainboard and BIOS"),
    QT_TRANSLATE_NOOP("ShownNames", "Drives"),
    QT_TRANSLATE_NOOP("ShownNames", "Operating system"),
    QT_TRANSLATE_NOOP("ShownNames", "Display"),
    //: the section of the system details about the benchmark's run
    QT_TRANSLATE_NOOP("ShownNames", "Run"),
    QT_TRANSLATE_NOOP("ShownNames", "Name"),
    QT_TRANSLATE_NOOP("ShownNames", "Code name"),
    QT_TRANSLATE_NOOP("ShownNames", "Socket"),
    QT_TRANSLATE_NOOP("ShownNames", "Cores and threads"),
    QT_TRANSLATE_NOOP("ShownNames", "Highest clock"),
    QT_TRANSLATE_NOOP("ShownNames", "Card"),
    QT_TRANSLATE_NOOP("ShownNames", "GPU"),
    QT_TRANSLATE_NOOP("ShownNames", "Made by"),
    QT_TRANSLATE_NOOP("ShownNames", "Boost clock"),
    QT_TRANSLATE_NOOP("ShownNames", "Driver"),
    QT_TRANSLATE_NOOP("ShownNames", "Driver date"),
    QT_TRANSLATE_NOOP("ShownNames", "BIOS"),
    QT_TRANSLATE_NOOP("ShownNames", "BIOS date"),
    QT_TRANSLATE_NOOP("ShownNames", "Bus"),
    QT_TRANSLATE_NOOP("ShownNames", "Resizable BAR"),
    QT_TRANSLATE_NOOP("ShownNames", "Total"),
    QT_TRANSLATE_NOOP("ShownNames", "Channels"),
    QT_TRANSLATE_NOOP("ShownNames", "Clock"),
    QT_TRANSLATE_NOOP("ShownNames", "Timings"),
    QT_TRANSLATE_NOOP("ShownNames", "CAS latency"),
    QT_TRANSLATE_NOOP("ShownNames", "Model"),
    QT_TRANSLATE_NOOP("ShownNames", "Chipset"),
    QT_TRANSLATE_NOOP("ShownNames", "Version"),
    QT_TRANSLATE_NOOP("ShownNames", "Build"),
    QT_TRANSLATE_NOOP("ShownNames", "Service pack"),
    QT_TRANSLATE_NOOP("ShownNames", "Architecture"),
    QT_TRANSLATE_NOOP("ShownNames", "Language"),
    QT_TRANSLATE_NOOP("ShownNames", "Started"),
    QT_TRANSLATE_NOOP("ShownNames", "Finished"),
    QT_TRANSLATE_NOOP("ShownNames", "Duration"),
    QT_TRANSLATE_NOOP("ShownNames", "Benchmark"),
    QT_TRANSLATE_NOOP("ShownNames", "Edition"),
    QT_TRANSLATE_NOOP("ShownNames", "Test"),
    QT_TRANSLATE_NOOP("ShownNames", "Tests"),
    // The compare window's lines of each run.
    QT_TRANSLATE_NOOP("ShownNames", "Run date"),
    QT_TRANSLATE_NOOP("ShownNames", "Graphics driver"),
    QT_TRANSLATE_NOOP("ShownNames", "Preset"),
    QT_TRANSLATE_NOOP("ShownNames", "Custom settings"),
    QT_TRANSLATE_NOOP("ShownNames", "Resolution"),
    QT_TRANSLATE_NOOP("ShownNames", "Graphics API"),
    QT_TRANSLATE_NOOP("ShownNames", "V-sync"),
    //: the run setting: windowed, full screen or borderless
    QT_TRANSLATE_NOOP("ShownNames", "Window"),
    QT_TRANSLATE_NOOP("ShownNames", "Loops"),
    QT_TRANSLATE_NOOP("ShownNames", "Graphics cards"),
    QT_TRANSLATE_NOOP("ShownNames", "Display on the tested card"),
    //: the run setting naming the tests that failed
    QT_TRANSLATE_NOOP("ShownNames", "Failed"),
    //: whether the run counts for the online ranking
    QT_TRANSLATE_NOOP("ShownNames", "Validity"),
};

[[maybe_unused]] constexpr const char* Values[] = {
    QT_TRANSLATE_NOOP("ShownValues", "Passed"),
    QT_TRANSLATE_NOOP("ShownValues", "Failed"),
    QT_TRANSLATE_NOOP("ShownValues", "On"),
    QT_TRANSLATE_NOOP("ShownValues", "Off"),
    QT_TRANSLATE_NOOP("ShownValues", "Yes"),
    QT_TRANSLATE_NOOP("ShownValues", "No"),
    QT_TRANSLATE_NOOP("ShownValues", "Windowed"),
    QT_TRANSLATE_NOOP("ShownValues", "Full screen"),
    QT_TRANSLATE_NOOP("ShownValues", "Borderless"),
    //: the number of loops of a stress test run until the user stopped it
    QT_TRANSLATE_NOOP("ShownValues", "until stopped"),
    QT_TRANSLATE_NOOP("ShownValues", "scores are not comparable with default runs"),
    QT_TRANSLATE_NOOP("ShownValues", "not recorded in the file"),
    //: a failed test of the run, when the run as a whole failed
    QT_TRANSLATE_NOOP("ShownValues", "The run"),
};

// What reading a file tells when it fails or leaves something out, in the words the reading
// code writes; a "%1" stands for a name, a number or a text of its own, looked up in turn.
constexpr const char* Messages[] = {
    // The archive.
    QT_TRANSLATE_NOOP("ReadMessages", "The file is damaged or incomplete (the ZIP archive ends early)."),
    QT_TRANSLATE_NOOP("ReadMessages", "The file is not a ZIP archive."),
    QT_TRANSLATE_NOOP("ReadMessages", "The archive is damaged: entry %1: %2."),
    QT_TRANSLATE_NOOP("ReadMessages", "The archive is damaged: %1: %2."),
    QT_TRANSLATE_NOOP("ReadMessages", "The archive is damaged: %1."),
    QT_TRANSLATE_NOOP("ReadMessages", "The archive holds %1 entries, more than the %2 a result file may have."),
    // Texts in two lines each, not two texts:
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    QT_TRANSLATE_NOOP("ReadMessages",
                      "%1 would unpack to %2 MB, more than the %3 MB an XML document of a "
                      "result file may have."),
    QT_TRANSLATE_NOOP("ReadMessages",
                      "%1 would unpack to %2 MB, more than the %3 MB a member of a result "
                      "file may have."),
    // NOLINTEND(bugprone-suspicious-missing-comma)
    QT_TRANSLATE_NOOP("ReadMessages", "%1 would unpack to %2 MB, more than the %3 MB it may have in a result file."),
    QT_TRANSLATE_NOOP("ReadMessages", "The archive would unpack to %1 MB, more than the %2 MB a result file may have."),
    QT_TRANSLATE_NOOP("ReadMessages", "The archive would unpack to more than a result file may: %1 is %2 MB."),
    QT_TRANSLATE_NOOP("ReadMessages", "%1 is not in the archive."),
    QT_TRANSLATE_NOOP("ReadMessages", "%1 is encrypted with a password."),
    QT_TRANSLATE_NOOP("ReadMessages", "The archive holds none of the documents of a result file (%1)."),
    QT_TRANSLATE_NOOP("ReadMessages", "Result.xml is missing."),
    QT_TRANSLATE_NOOP("ReadMessages", "The entry point %1 is missing in %2."),
    // The documents.
    QT_TRANSLATE_NOOP("ReadMessages", "The file is not well-formed XML."),
    QT_TRANSLATE_NOOP("ReadMessages", "The file is not an exported result: its root element is \"%1\"."),
    QT_TRANSLATE_NOOP("ReadMessages", "%1 is %2 MB, more than the %3 MB an XML document of a result file may have."),
    QT_TRANSLATE_NOOP("ReadMessages", "There is not enough memory to read %1."),
    QT_TRANSLATE_NOOP("ReadMessages",
                      "%1 declares entities that expand far beyond the document's own size; it is not read."),
    QT_TRANSLATE_NOOP("ReadMessages", "%1 has no attribute \"%2\"."),
    QT_TRANSLATE_NOOP("ReadMessages", "%1 has fewer than %2 child nodes."),
    QT_TRANSLATE_NOOP("ReadMessages", "%1 has no parent."),
    QT_TRANSLATE_NOOP("ReadMessages", "The document has no element %1."),
    QT_TRANSLATE_NOOP("ReadMessages", "A node that is not there was used."),
    //: the subject of a message about an XML document: an element's name follows
    QT_TRANSLATE_NOOP("ReadMessages", "The element %1"),
    QT_TRANSLATE_NOOP("ReadMessages", "The document"),
    QT_TRANSLATE_NOOP("ReadMessages", "A node without a name"),
    QT_TRANSLATE_NOOP("ReadMessages", "A number is too large (overflow)."),
    QT_TRANSLATE_NOOP("ReadMessages", "A value divides by zero (zero to a negative power)."),
    QT_TRANSLATE_NOOP("ReadMessages", "A value is not a real number (a negative base with a fractional exponent)."),
    QT_TRANSLATE_NOOP("ReadMessages", "Out of memory."),
    QT_TRANSLATE_NOOP("ReadMessages", "Unable to open it."),
    // What a file that opened leaves out.
    QT_TRANSLATE_NOOP("ReadMessages", "Result.xml holds no results."),
    QT_TRANSLATE_NOOP("ReadMessages", "Result.xml is missing: no results shown"),
    QT_TRANSLATE_NOOP("ReadMessages", "Result.xml is not well-formed: no results shown"),
    //: %1 a document of the file, %2 what is not shown for it ("no system information shown")
    QT_TRANSLATE_NOOP("ReadMessages", "%1 is not well-formed: %2"),
    QT_TRANSLATE_NOOP("ReadMessages", "no system information shown"),
    QT_TRANSLATE_NOOP("ReadMessages", "no run information shown"),
    //: %1 and %2: kinds of result files ("current 3DMark", "3DMark 11", "no kind")
    QT_TRANSLATE_NOOP("ReadMessages", "Read as a %1 result file, as what it holds says; its name says %2."),
    //: a kind of result file: the newer 3DMark's
    QT_TRANSLATE_NOOP("ReadMessages", "current 3DMark"),
    //: a kind of result file: the results the benchmark's command line exports as XML
    QT_TRANSLATE_NOOP("ReadMessages", "exported"),
    //: a file whose name is of no kind of result file
    QT_TRANSLATE_NOOP("ReadMessages", "no kind"),
    // Monitoring.
    QT_TRANSLATE_NOOP("ReadMessages", "Only current 3DMark result files (.3dmark-result) hold monitoring data."),
    QT_TRANSLATE_NOOP("ReadMessages", "There is not enough memory to read the monitoring data."),
    QT_TRANSLATE_NOOP("ReadMessages", "Monitoring.csv has %1 columns, more than the %2 a run may record; not read."),
    QT_TRANSLATE_NOOP("ReadMessages", "Monitoring.csv holds more than %1 values; not read."),
    QT_TRANSLATE_NOOP("ReadMessages", "Monitoring.csv has no time column (BM/RunTimeSeconds:E)."),
    QT_TRANSLATE_NOOP("ReadMessages", "The file has no monitoring data (Monitoring.csv)."),
    QT_TRANSLATE_NOOP("ReadMessages", "Monitoring.csv is empty."),
    QT_TRANSLATE_NOOP("ReadMessages", "Monitoring.csv marks %1 tests, more than the %2 a run may have; not read."),
    QT_TRANSLATE_NOOP("ReadMessages", "Monitoring.csv holds no samples."),
    // The library.
    //: why a run of the library is greyed: %1 is the date and time its file was missed
    QT_TRANSLATE_NOOP("ReadMessages", "Not found at its path since %1."),
};

// A message's form as a pattern: its words as they stand, each placeholder any text.
struct MessageForm {
    const char* text;
    QRegularExpression form;
    std::vector<int> order;  // the placeholder's number of each capture
};

const std::vector<MessageForm>& MessageForms() {
    static const std::vector<MessageForm> forms = [] {
        std::vector<MessageForm> out;
        static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
        for (const char* text : Messages) {
            const QString source = QString::fromUtf8(text);
            QString pattern = QStringLiteral("^");
            std::vector<int> order;
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
                order.push_back(m.captured(1).toInt());
                at = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(source.mid(at)) + u'$';
            out.push_back({text, QRegularExpression(pattern), std::move(order)});
        }
        return out;
    }();
    return forms;
}

// A name with other texts in it: the English form, and what each piece is.
enum class Piece {
    Kept,   // a number, or a name that stays (a test's, a trace's)
    Name,   // a name of its own, translated in turn
    Value,  // a value of its own, translated in turn
    Count,  // a count: the text is looked up with it for its plural form, as %n
};
struct Pattern {
    const char* context;
    const char* form;  // matches the whole text
    const char* text;
    std::vector<Piece> pieces;
};

const std::vector<Pattern>& Patterns() {
    using enum Piece;
    static const std::vector<Pattern> patterns = {
        //: a group of results: the benchmark's name, then the loop's number
        {"ShownNames", "^(.+) - loop (\\d+)$", QT_TRANSLATE_NOOP("ShownNames", "%1 - loop %2"), {Kept, Kept}},
        //: a result of CPU Profile: the test ("Max threads", "8 threads"), then "score"
        {"ShownNames", "^(Max threads|\\d+ threads?) score$", QT_TRANSLATE_NOOP("ShownNames", "%1 score"), {Kept}},
        //: a result of CPU Profile: the test ("Max threads", "8 threads"), then "time"
        {"ShownNames", "^(Max threads|\\d+ threads?) time$", QT_TRANSLATE_NOOP("ShownNames", "%1 time"), {Kept}},
        //: a result of the Storage benchmark: the trace ("Overwatch load"), then "bandwidth"
        {"ShownNames", "^(.+) bandwidth$", QT_TRANSLATE_NOOP("ShownNames", "%1 bandwidth"), {Kept}},
        //: a result of the Storage benchmark: the trace ("Overwatch load"), then "average access time"
        {"ShownNames", "^(.+) average access time$", QT_TRANSLATE_NOOP("ShownNames", "%1 average access time"), {Kept}},
        //: a group of the compare window: what monitoring measured in a test or a loop ("Graphics test 1", "Loop 3")
        {"ShownNames", "^Monitoring: (.+)$", QT_TRANSLATE_NOOP("ShownNames", "Monitoring: %1"), {Name}},
        //: a monitoring series: the processor core's number
        {"ShownNames", "^Core (\\d+) clock$", QT_TRANSLATE_NOOP("ShownNames", "Core %1 clock"), {Kept}},
        //: a monitoring series: the processor core's number
        {"ShownNames", "^Core (\\d+) temperature$", QT_TRANSLATE_NOOP("ShownNames", "Core %1 temperature"), {Kept}},
        //: a monitoring series of a drive: the sensor's name as the file gives it, then "temperature"
        {"ShownNames", "^(.+) temperature$", QT_TRANSLATE_NOOP("ShownNames", "%1 temperature"), {Kept}},
        //: a graphics card the file does not name: its number
        {"ShownNames", "^Graphics card (\\d+)$", QT_TRANSLATE_NOOP("ShownNames", "Graphics card %1"), {Kept}},
        {"ShownNames", "^Drive (\\d+)$", QT_TRANSLATE_NOOP("ShownNames", "Drive %1"), {Kept}},
        //: one loop of a stress test, as a part of the monitoring
        {"ShownNames", "^Loop (\\d+)$", QT_TRANSLATE_NOOP("ShownNames", "Loop %1"), {Kept}},
        {"ShownNames",
         "^Best loop score \\(loop (\\d+)\\)$",
         QT_TRANSLATE_NOOP("ShownNames", "Best loop score (loop %1)"),
         {Kept}},
        {"ShownNames",
         "^Worst loop score \\(loop (\\d+)\\)$",
         QT_TRANSLATE_NOOP("ShownNames", "Worst loop score (loop %1)"),
         {Kept}},
        {"ShownNames",
         "^Best loop \\(loop (\\d+)\\), measured frame rate$",
         QT_TRANSLATE_NOOP("ShownNames", "Best loop (loop %1), measured frame rate"),
         {Kept}},
        {"ShownNames",
         "^Worst loop \\(loop (\\d+)\\), measured frame rate$",
         QT_TRANSLATE_NOOP("ShownNames", "Worst loop (loop %1), measured frame rate"),
         {Kept}},
        //: one of several graphics cards of the system details
        {"ShownNames", "^Card (\\d+)$", QT_TRANSLATE_NOOP("ShownNames", "Card %1"), {Kept}},
        //: a line of the system details about one of several graphics cards: its number, then the line ("Driver")
        {"ShownNames", "^Card (\\d+): (.+)$", QT_TRANSLATE_NOOP("ShownNames", "Card %1: %2"), {Kept, Name}},
        //: a memory module of the system details
        {"ShownNames", "^Module (\\d+)$", QT_TRANSLATE_NOOP("ShownNames", "Module %1"), {Kept}},
        {"ShownNames", "^Display (\\d+)$", QT_TRANSLATE_NOOP("ShownNames", "Display %1"), {Kept}},
        //: the processor's highest clock with this many threads busy
        {"ShownNames",
         "^Highest clock, (\\d+) threads?$",
         QT_TRANSLATE_N_NOOP("ShownNames", "Highest clock, %n thread(s)"),
         {Count}},
        //: the number of threads a test of the run used: the test's name
        {"ShownNames", "^Threads, (.+)$", QT_TRANSLATE_NOOP("ShownNames", "Threads, %1"), {Kept}},

        //: a test that failed with an error code
        {"ShownValues", "^Failed \\(code (.+)\\)$", QT_TRANSLATE_NOOP("ShownValues", "Failed (code %1)"), {Kept}},
        //: a failed test: its name, the loop it failed in, the error code
        {"ShownValues",
         "^(.+), pass (\\d+): code (.+)$",
         QT_TRANSLATE_NOOP("ShownValues", "%1, pass %2: code %3"),
         {Value, Kept, Kept}},
        //: a failed test: its name, then the error code
        {"ShownValues", "^(.+): code (.+)$", QT_TRANSLATE_NOOP("ShownValues", "%1: code %2"), {Value, Kept}},
        //: the processor's cores and threads, "8 cores, 16 threads": the cores
        {"ShownValues", "^(\\d+) cores?, (.+)$", QT_TRANSLATE_N_NOOP("ShownValues", "%n core(s), %1"), {Count, Value}},
        {"ShownValues", "^(\\d+) cores?$", QT_TRANSLATE_N_NOOP("ShownValues", "%n core(s)"), {Count}},
        {"ShownValues", "^(\\d+) threads?$", QT_TRANSLATE_N_NOOP("ShownValues", "%n thread(s)"), {Count}},
        //: a display's scale in percent
        {"ShownValues", "^scale (\\d+) %$", QT_TRANSLATE_NOOP("ShownValues", "scale %1 %"), {Kept}},
        //: a bus as the card can use it, then as it ran when it was read ("PCIe 4.0 x8")
        {"ShownValues", "^(.+) \\(now at (.+)\\)$", QT_TRANSLATE_NOOP("ShownValues", "%1 (now at %2)"), {Kept, Kept}},
    };
    return patterns;
}

QString Translated(const char* context, const QString& english, bool values);

QString FromPattern(const Pattern& pattern, const QRegularExpressionMatch& match) {
    int count = -1;
    QStringList args;
    for (size_t i = 0; i < pattern.pieces.size(); ++i) {
        const QString piece = match.captured(int(i) + 1);
        switch (pattern.pieces[i]) {
            case Piece::Count: count = piece.toInt(); break;
            case Piece::Kept: args << piece; break;
            case Piece::Name: args << Name(piece); break;
            case Piece::Value: args << Value(piece); break;
        }
    }
    QString text = QCoreApplication::translate(pattern.context, pattern.text, nullptr, count);
    // Untranslated, the text stays as it was made: "8 cores", not "8 core(s)".
    if (text == QString::fromLatin1(pattern.text).replace(QLatin1String("%n"), QString::number(count)))
        return match.captured(0);
    for (const QString& arg : std::as_const(args)) text = text.arg(arg);
    return text;
}

QString Translated(const char* context, const QString& english, bool values) {
    if (english.isEmpty()) return english;
    const QByteArray key = english.toUtf8();
    QString whole = QCoreApplication::translate(context, key.constData());
    if (whole != english) return whole;
    // Only the patterns of the same kind: a value is never read as a name.
    static const std::vector<QRegularExpression> forms = [] {
        std::vector<QRegularExpression> out;
        for (const Pattern& pattern : Patterns()) out.emplace_back(QString::fromLatin1(pattern.form));
        return out;
    }();
    const std::vector<Pattern>& patterns = Patterns();
    for (size_t i = 0; i < patterns.size(); ++i) {
        if ((qstrcmp(patterns[i].context, "ShownValues") == 0) != values) continue;
        if (const QRegularExpressionMatch match = forms[i].match(english); match.hasMatch())
            return FromPattern(patterns[i], match);
    }
    return english;
}

}  // namespace

namespace {

// One sentence or line by its form; null when it has none, or none translated.
std::optional<QString> MessageOfForm(const QString& english) {
    for (const MessageForm& form : MessageForms()) {
        const QRegularExpressionMatch match = form.form.match(english);
        if (!match.hasMatch()) continue;
        QString text = QCoreApplication::translate("ReadMessages", form.text);
        if (text == QString::fromUtf8(form.text)) return std::nullopt;  // untranslated: as it is
        // The pieces by their placeholder's number: a translation may order them otherwise.
        std::vector<QString> pieces(form.order.size());
        for (size_t i = 0; i < form.order.size(); ++i) {
            const int n = form.order[i];
            if (n >= 1 && size_t(n) <= pieces.size()) pieces[size_t(n - 1)] = Message(match.captured(int(i) + 1));
        }
        for (const QString& piece : pieces) text = text.arg(piece);
        return text;
    }
    return std::nullopt;
}

}  // namespace

QString Message(const QString& english) {
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=\\.) (?=\\S)"));
    QStringList lines = english.split(u'\n');
    for (QString& line : lines) {
        // Reasons told on one line (a run that could not be compared) go a sentence at a time
        // when each has a form; else the line is one message.
        QStringList sentences = line.split(sentenceEnd);
        if (sentences.size() > 1) {
            bool all = true;
            for (QString& sentence : sentences) {
                const std::optional<QString> shown = MessageOfForm(sentence);
                all = all && shown;
                if (shown) sentence = *shown;
            }
            if (all) {
                line = sentences.join(u' ');
                continue;
            }
        }
        if (const std::optional<QString> whole = MessageOfForm(line)) line = *whole;
    }
    return lines.join(u'\n');
}

QString Name(const QString& english) { return Translated("ShownNames", english, false); }

QString Cell(bool namedHere, RowText which, const QString& english) {
    if (!namedHere) return english;
    if (which == RowText::Name) return Name(english);
    return which == RowText::Value ? Value(english) : english;
}
QString Value(const QString& english) { return Translated("ShownValues", english, true); }

}  // namespace ShownNames
