// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ShownNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

// A name with other texts in it: the English form, and what each piece is.
enum class Piece {
    Kept,     // a number, or a name that stays (a test's, a trace's)
    Name,     // a name of its own, translated in turn
    Value,    // a value of its own, translated in turn
    Count,    // a count: the text is looked up with it for its plural form, as %n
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
        {"ShownNames",
         "^(.+) average access time$",
         QT_TRANSLATE_NOOP("ShownNames", "%1 average access time"),
         {Kept}},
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
    const QString whole = QCoreApplication::translate(context, key.constData());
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

QString Name(const QString& english) { return Translated("ShownNames", english, false); }
QString Value(const QString& english) { return Translated("ShownValues", english, true); }

}  // namespace ShownNames
