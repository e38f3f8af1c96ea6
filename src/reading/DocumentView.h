// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The seven lines of the system summary, in the order the report writes them.
enum class SummaryLine { Model, Processor, Memory, Graphic, VRAM, OS, App };
constexpr int SummaryLineCount = 7;
constexpr SummaryLine SummaryLines[SummaryLineCount] = {
    SummaryLine::Model, SummaryLine::Processor, SummaryLine::Memory, SummaryLine::Graphic,
    SummaryLine::VRAM,  SummaryLine::OS,        SummaryLine::App};
// What a summary line is called: "System Model", "Processor", ... "Application", in English as other
// code and the files written know it; the text is marked for translation (context "DocumentView")
// where a window shows it.
QString SummaryCaption(SummaryLine line);
const char* SummaryCaptionText(SummaryLine line);

// The texts of a row: its name (the Property column), the Value, Unit and Status cells (the
// list's columns 2 to 4), and the plain value for machine-readable output.
enum class RowText { Name, Value, Unit, Status, Plain };
constexpr int RowTextCount = 5;

// A row of the results list is a group heading or a result line under one.
enum class RowKind : std::uint8_t { Group, Result };
// The text the list shows for a row: a result line's name indented by three blanks.
QString ShownRowText(RowKind kind, const QString& name);
qsizetype ShownRowIndent(RowKind kind);  // the blanks ShownRowText puts before the name

class RowTable;

// One line of the system details ("Driver", "NVIDIA 561.09 (32.0.15.6109)") and the section
// that holds it ("Graphics").
struct DetailLine {
    QString name;
    QString value;
};
struct DetailSection {
    QString title;
    std::vector<DetailLine> lines;
};
using SystemDetailList = std::vector<DetailSection>;
// The details a reader gathers: none, the graphics cards and the run alone (what comparing runs
// and the library take of them: the driver, the run's date, preset and resolution), or all.
enum class DetailsWanted { None, DriverAndRun, All };

// A result of the whole run in the run record (Arielle.xml), not a workload's: its name, its pass
// (-1 for none) and its number.
struct RunRecordResult {
    QString name;
    int pass = -1;
    double value = 0;
};

// What monitoring takes from the read of a document, so that nothing is parsed twice: the devices
// the system information numbers, by position (the graphics cards of GPU-Z and the devices of
// CPUID), which name its series; and, for a file read with its run record, that record's results
// of the whole run (a stress test's loop scores, the Storage benchmark's figures).
struct DeviceNames {
    QStringList cards;
    QStringList devices;
    std::vector<RunRecordResult> runResults;
    bool runRecordRead = false;  // runResults are the record's (none when it had none or was broken)
};

// Where rows of the results list are written.
class RowWriter {
public:
    virtual ~RowWriter() = default;

    // Appends a row with its name (the Property column) and answers its 0-based position.
    virtual int appendRow(RowKind kind, const QString& name) = 0;
    // Value, Unit or Status.
    virtual void setRowCell(int row, RowText cell, const QString& text) = 0;
    // The value of a result line as a plain text for machine-readable output: the number with
    // "." and as many digits as needed to read back the same double, or the raw text when it is
    // not a number. Writers that show rows only may ignore it.
    virtual void setRowValue(int row, const QString& plain) { (void)row, (void)plain; }
    // Appends rows built elsewhere, in order; a writer may take them over whole.
    virtual void appendRows(RowTable&& rows);
};

// A plain value as machines take it: the number, and the preset letter a score carries before it
// ("P12018": 12018 and "P"); a text that is no number keeps its letters as part of it.
struct PresetValue {
    QString number;  // the plain text when it is no number
    QString preset;
};
PresetValue SplitPreset(const QString& plain);

// What loading a document writes: the window's caption, the summary, the rows of the results
// list, the status text and the busy pointer. The main window implements it over its
// controls; a plain in-memory document implements it for the headless tool and the tests.
class DocumentView : public RowWriter {
public:
    virtual void setCaption(const QString& caption) = 0;
    virtual void setSummaryText(SummaryLine line, const QString& text) = 0;
    virtual void clearRows() = 0;
    virtual void setStatusText(const QString& text) = 0;
    // Shows or takes away the busy (hourglass) pointer.
    virtual void setBusy(bool busy) = 0;
    // What a document that opened leaves unshown, and why ("Result.xml is not well-formed: no
    // results shown"): shown beside the document, not in a message box.
    virtual void addWarning(const QString& text) = 0;
    virtual void clearWarnings() = 0;
    // The machine and the run in full (reading/SystemDetails), gathered while the file is read;
    // a view that shows none may ignore them.
    // By value: the views that keep them move them in.
    virtual void setDetails(SystemDetailList /*details*/) {}  // NOLINT(performance-unnecessary-value-param)
    // Which details the view keeps: gathering them all is a fifth of reading a small current file.
    virtual DetailsWanted wantedDetails() const { return DetailsWanted::All; }
    // The devices the file's system information numbers, from the same pass over it; a view that
    // shows no monitoring may ignore them.
    virtual void setDevices(DeviceNames /*devices*/) {}  // NOLINT(performance-unnecessary-value-param)
};

// What the report reads back: what the window shows, not what the file holds.
class ShownDocument {
public:
    virtual ~ShownDocument() = default;

    virtual QString summaryText(SummaryLine line) const = 0;
    virtual int rowCount() const = 0;
    virtual RowKind rowKind(int row) const = 0;
    // The name as read; rowText is the text shown for it (ShownRowText).
    virtual QString rowName(int row) const = 0;
    virtual QString rowText(int row) const = 0;
    virtual QString rowCell(int row, RowText cell) const = 0;
    // The plain value of a result line (RowWriter::setRowValue); empty when none was given.
    virtual QString rowValue(int row) const {
        (void)row;
        return {};
    }
    // A text of a row as the window shows it: the names this program made in the window's
    // language. Files and scripts take rowName and rowCell.
    virtual QString shownText(int row, RowText text) const {
        return text == RowText::Name ? rowName(row) : text == RowText::Plain ? rowValue(row) : rowCell(row, text);
    }
    // One text of a row as UTF-8. A document that keeps its texts as UTF-8 answers them where
    // they lie; otherwise `scratch` holds them.
    virtual QByteArrayView rowUtf8(int row, RowText text, QByteArray& scratch) const;
    // shownText as UTF-8, where it lies or in `scratch`.
    virtual QByteArrayView shownUtf8(int row, RowText text, QByteArray& scratch) const;
    // "Ready", "Processing .." or the path of the document shown.
    virtual QString statusText() const = 0;
    // The warnings of the document shown (DocumentView::addWarning), in order.
    virtual QStringList warnings() const = 0;
    // The details of the document shown; none unless the view keeps them.
    virtual const SystemDetailList& details() const;
    // The devices of the document shown (DocumentView::setDevices); null unless the view keeps
    // them, and then monitoring reads them from the file itself.
    virtual const DeviceNames* devices() const { return nullptr; }
};
