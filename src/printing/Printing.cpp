// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/Printing.h"

#include "output/mAppWriteMark.h"
#include "system/Prompts.h"
#include "system/mShellObj.h"
#include "system/mSystemFolder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace Printing {
namespace {

class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

// Reads the whole file as UTF-8 and prints one report line per printed line, with no wrapping; a
// line wider than the page is not broken. Returns false, with the reason in error when it is
// given, if the file cannot be opened or the painter cannot start on the printer.
bool PrintReportFile(const QString& reportPath, QPrinter& printer, QString* error) {
    QFile file(reportPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error =
                QCoreApplication::translate("Printing", "The report cannot be read back: %1").arg(file.errorString());
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    // A final CRLF is dropped so that the split below does not produce an empty last line. Only
    // CRLF separates lines; a lone LF stays inside a line.
    if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
    const QStringList lines = text.split(QStringLiteral("\r\n"));

    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Courier);
    font.setFixedPitch(true);
    font.setPointSize(8);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error =
                QCoreApplication::translate("Printing", "The printer %1 cannot be used.").arg(printer.printerName());
        return false;
    }
    painter.setFont(font);
    // Metrics are taken for the printer device, so every distance below is in the printer's units
    // rather than the screen's.
    const QFontMetrics metrics(font, &printer);
    const int left = 4 * metrics.averageCharWidth();  // column 5
    const int step = metrics.lineSpacing();
    const int bottom = painter.viewport().height();
    // y is a baseline. The first line sits one line spacing below the top, which leaves one empty
    // line above it.
    int y = metrics.ascent() + step;  // one empty line before the report
    for (const QString& line : lines) {
        // A new page starts once the descent of the next line would pass the bottom of the
        // viewport, and y goes back to the top baseline.
        if (y + metrics.descent() > bottom) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(left, y, line);
        y += step;
    }
    painter.end();
    return true;
}

void PrintResult(const ShownDocument& document) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) {
        Prompts::ShowWarning(QCoreApplication::translate("Printing", "No printer is installed or available."));
        return;
    }
    //: %1 is the printer's name
    if (Prompts::ShowMessage(
            QCoreApplication::translate("Printing", "This will print the mark result on %1").arg(info.printerName()),
            Prompts::Icon::None, Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return;
    // Restores the normal cursor on every return below, including the early one when no temporary
    // file can be made.
    const BusyPointer busy;
    // A file of its own, so that two runs printing at once do not share one.
    const QString report = mSystemFolder::MakeUniqueTempFile(QString());
    if (report.isEmpty()) {
        Prompts::ShowWarning(QCoreApplication::translate("Printing", "No temporary file can be made for the report."));
        return;
    }
    QString error;
    // If the export fails, nothing is printed and no warning is shown here. The temporary file is
    // still removed below.
    if (mAppWriteMark::ExportResult(report, document)) {
        QPrinter printer(info);
        //: the name of the print job, as the printer's queue lists it
        printer.setDocName(QCoreApplication::translate("Printing", "Mark result"));
        if (!PrintReportFile(report, printer, &error)) Prompts::ShowWarning(error);
    }
    mShellObj::ShellFileOperation(mShellObj::FO_DELETE, report, QString(),
                                  mShellObj::FOF_SILENT | mShellObj::FOF_NOCONFIRMATION);
}

}  // namespace Printing
