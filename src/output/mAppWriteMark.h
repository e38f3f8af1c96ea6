// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace mAppWriteMark {

// The text report of what the window shows: the summary, every row of the results list and a
// footer with the program's name, version and `now`. Lines end in CR LF; columns count
// characters; all filling is blanks. timeLocale names the C library's locale for the date and
// time ("de_DE.UTF-8"); empty, the process's LC_TIME.
// A section after the results ("Monitoring"), laid out as they are: groups and their lines.
struct ReportSection {
    QString title;
    const ShownDocument* rows = nullptr;
};

QString BuildReport(const ShownDocument& document, const QDateTime& now, const QByteArray& timeLocale = {},
                    const std::vector<ReportSection>& sections = {});

// Where a report goes a piece at a time; answers false to stop it.
using ReportSink = std::function<bool(QStringView piece)>;

// The same report handed to sink a piece at a time (never held whole); answers false when the
// sink refused a piece.
bool WriteReport(const ShownDocument& document, const QDateTime& now, const ReportSink& sink,
                 const QByteArray& timeLocale = {}, const std::vector<ReportSection>& sections = {});

// The report in the locale's encoding, written a piece at a time; answers false when write did.
bool WriteEncodedReport(const ShownDocument& document, const QDateTime& now,
                        const std::function<bool(const QByteArray&)>& write,
                        const std::vector<ReportSection>& sections = {});

// The report as the bytes of a file: the locale's encoding, no byte-order mark.
QByteArray EncodeReport(const QString& report);

// A date with time the way the C library's locale writes one (its %x, a blank and its %X);
// only the date when the time is midnight to the second. timeLocale as for BuildReport.
QString DateTimeText(const QDateTime& moment, const QByteArray& timeLocale = {});

// Writes the report to path. An empty path asks for one in the Export dialog (cancel: nothing
// happens), whose filters offer the text report, CSV and JSON: the extension of the name chosen
// decides which is written; the finished file is opened with the desktop's program for it. The file
// is replaced only once the whole report is written: a failure shows one warning box with
// its reason and leaves any earlier file at that path as it was. Answers true when written.
// A further format Export may offer, written by a writer of the caller's ("PDF (*.pdf)|*.pdf").
struct ExportFormat {
    QString filter;
    QString suffix;  // ".pdf"
    // Writes the document to path whole or not at all; answers the reason it failed, or an empty text.
    std::function<QString(const QString& path)> write;
    // Where "saved, nothing set up to show it" goes for any format (the window's status bar);
    // without it, a warning box says so.
    std::function<void(const QString& text)> note;
};
bool ExportResult(const QString& path, const ShownDocument& document, const ExportFormat* further = nullptr);

// Saves a byte-for-byte copy of the document shown (its path is the status text) under a name
// the user chooses in the Save As dialog; the dialog's filter follows the document's type.
void SaveResultAs(const ShownDocument& document);

}  // namespace mAppWriteMark
