// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mAppWriteMark.h"

#include "output/mAppWriteData.h"
#include "system/AppInfo.h"
#include "system/AtomicFile.h"
#include "system/Prompts.h"
#include "system/mFileDialog.h"
#include "system/mFileObj.h"
#include "system/mShellObj.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <algorithm>
#include <clocale>
#include <ctime>

#include <locale.h>

namespace mAppWriteMark {
namespace {

const QString Rule(90, u'-');

qsizetype CharacterCount(QStringView text) {
    qsizetype count = text.size();
    for (const QChar c : text)
        if (c.isLowSurrogate()) --count;
    return count;
}

// The first n characters of text (a character is never split in two).
QStringView LeftCharacters(QStringView text, qsizetype n) {
    qsizetype units = 0;
    for (qsizetype chars = 0; units < text.size() && chars < n; ++chars)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}

// Builds the report line by line with the column rule: going to column n pads with blanks up
// to n - 1 characters, or, when the line already reaches column n, starts a new line that
// begins with n - 1 blanks.
// The text goes to a sink a piece at a time, so a long report is never held whole.
class ReportText {
public:
    explicit ReportText(const ReportSink& sink) : m_sink(sink) { m_text.reserve(FlushAt + 256); }
    void GoToColumn(qsizetype n) {
        if (m_lineChars >= n) EndLine();
        if (m_lineChars < n - 1) {
            m_text.resize(m_text.size() + n - 1 - m_lineChars, u' ');
            m_lineChars = n - 1;
        }
    }
    // What comes from a file never moves the cursor or starts a line of its own.
    void Write(QStringView text) {
        if (mAppWriteData::IsPrintable(text)) {
            m_text += text;
            m_lineChars += CharacterCount(text);
            return;
        }
        const QString shown = mAppWriteData::Printable(text.toString());
        m_text += shown;
        m_lineChars += CharacterCount(shown);
    }
    // The same, from UTF-8: printable ASCII, nearly all a report holds, is one character a byte
    // and goes in without a text of its own; `limit` characters at most.
    void Write(QByteArrayView utf8, qsizetype limit = -1) {
        if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
            if (limit >= 0 && utf8.size() > limit) utf8 = utf8.first(limit);
            m_text += QLatin1StringView(utf8);
            m_lineChars += utf8.size();
            return;
        }
        const QString text = QString::fromUtf8(utf8);
        Write(limit >= 0 ? LeftCharacters(text, limit) : QStringView(text));
    }
    void EndLine() {
        m_text += QLatin1String("\r\n");
        m_lineChars = 0;
        if (m_text.size() >= FlushAt) Flush();
    }
    // Hands what is written so far to the sink; answers false once the sink has refused.
    bool Flush() {
        if (m_ok && !m_text.isEmpty()) m_ok = m_sink(m_text);
        m_text.resize(0);
        return m_ok;
    }
    void Line(QStringView text = {}) {
        Write(text);
        EndLine();
    }

private:
    static constexpr qsizetype FlushAt = 32 * 1024;
    const ReportSink& m_sink;
    QString m_text;
    qsizetype m_lineChars = 0;
    bool m_ok = true;
};

// strftime of one field in the named time locale, or the process's LC_TIME when it is empty.
QString FormatTime(const char* format, const std::tm& moment, const QByteArray& timeLocale) {
    char buffer[256];
    std::size_t n = 0;
    if (timeLocale.isEmpty()) {
        n = std::strftime(buffer, sizeof buffer, format, &moment);
    } else {
        const locale_t locale = newlocale(LC_TIME_MASK, timeLocale.constData(), locale_t(nullptr));
        if (!locale) return {};
        n = strftime_l(buffer, sizeof buffer, format, &moment, locale);
        freelocale(locale);
    }
    return QString::fromLocal8Bit(buffer, qsizetype(n));
}

}  // namespace

QString DateTimeText(const QDateTime& moment, const QByteArray& timeLocale) {
    std::tm fields{};
    fields.tm_year = moment.date().year() - 1900;
    fields.tm_mon = moment.date().month() - 1;
    fields.tm_mday = moment.date().day();
    fields.tm_wday = moment.date().dayOfWeek() % 7;
    fields.tm_yday = moment.date().dayOfYear() - 1;
    fields.tm_hour = moment.time().hour();
    fields.tm_min = moment.time().minute();
    fields.tm_sec = moment.time().second();
    fields.tm_isdst = -1;
    QString date = FormatTime("%x", fields, timeLocale);
    // Midnight to the second: the milliseconds do not count.
    if (fields.tm_hour == 0 && fields.tm_min == 0 && fields.tm_sec == 0) return date;
    return date + u' ' + FormatTime("%X", fields, timeLocale);
}

namespace {

// Shows what was exported with the desktop's program for it; where there is none, says where the
// file went before that nothing is set up to show it: the export itself did not fail.
void ShowExported(const QString& target, const std::function<void(const QString&)>& note) {
    if (note) {
        mShellObj::ShellOpen(target, [note, target] {
            note(QCoreApplication::translate("mAppWriteMark", "Saved as %1; no program is set up to show it.")
                     .arg(target));
        });
        return;
    }
    mShellObj::ShellOpen(
        target, QString(), QString(), mShellObj::SW_SHOWNORMAL,
        QCoreApplication::translate("mAppWriteMark", "Saved as %1.\n\nNo program is set up to show it.").arg(target));
}

// The groups and lines of a list, in the report's columns.
void WriteRows(ReportText& report, const ShownDocument& document) {
    QByteArray scratch[RowTextCount];
    const auto shown = [&](int row, RowText text) { return document.shownUtf8(row, text, scratch[int(text)]); };
    const int rows = document.rowCount();
    for (int row = 0; row < rows; ++row) {
        const RowKind kind = document.rowKind(row);
        const QByteArrayView name = shown(row, RowText::Name);
        // A heading whose name begins with a blank is written as a line: old readers of the report
        // tell the two apart by that blank.
        if (kind == RowKind::Group && !name.startsWith(' ')) {
            // A group heading: the text in angle brackets between empty lines.
            report.Line();
            report.GoToColumn(3);
            report.Line(QStringLiteral("< ") + QString::fromUtf8(name) + QStringLiteral(" >"));
            report.Line();
        } else {
            report.GoToColumn(2);
            // The row's text as the list shows it (ShownRowText), at most 35 characters.
            const qsizetype indent = ShownRowIndent(kind);
            report.Write(QStringView(u"   ").left(indent));
            report.Write(name, 35 - indent);
            report.GoToColumn(40);
            report.Write(shown(row, RowText::Value));
            report.GoToColumn(60);
            report.Write(shown(row, RowText::Unit));
            report.EndLine();
        }
    }
}

}  // namespace

bool WriteReport(const ShownDocument& document, const QDateTime& now, const ReportSink& sink,
                 const QByteArray& timeLocale, const std::vector<ReportSection>& sections) {
    ReportText report(sink);
    report.Line();
    // The headings' marks stay as they are: readers of the report find its parts by them.
    //: the heading of the report's summary of the computer
    report.Line(QStringLiteral("<<< %1 >>>").arg(QCoreApplication::translate("mAppWriteMark", "System Information")));
    report.Line(Rule);
    report.Line();
    for (const SummaryLine line : SummaryLines) {
        report.GoToColumn(5);
        report.Write(SummaryCaption(line));
        report.GoToColumn(40);
        report.Line(document.summaryText(line));
    }
    report.Line();
    report.Line();
    //: the heading of the report's list of results
    report.Line(QStringLiteral("<<< %1 >>>").arg(QCoreApplication::translate("mAppWriteMark", "Result")));
    report.Line(Rule);
    report.Line();
    WriteRows(report, document);
    for (const ReportSection& section : sections) {
        report.Line();
        report.Line();
        report.Line(QStringLiteral("<<< %1 >>>").arg(section.title));
        report.Line(Rule);
        report.Line();
        if (section.rows) WriteRows(report, *section.rows);
    }

    report.Line();
    report.Line(Rule);
    //: the report's last line: the program's name, its version, then the date and time
    const QString generated = QCoreApplication::translate("mAppWriteMark", "Generated by %1 %2 on %3")
                                  .arg(AppInfo::Title(), AppInfo::VersionText(), DateTimeText(now, timeLocale));
    report.Line(QStringLiteral("::: %1 :::").arg(generated));
    report.Line();
    return report.Flush();
}

QString BuildReport(const ShownDocument& document, const QDateTime& now, const QByteArray& timeLocale,
                    const std::vector<ReportSection>& sections) {
    QString text;
    WriteReport(
        document, now,
        [&](QStringView piece) {
            text += piece;
            return true;
        },
        timeLocale, sections);
    return text;
}

bool WriteEncodedReport(const ShownDocument& document, const QDateTime& now,
                        const std::function<bool(const QByteArray&)>& write,
                        const std::vector<ReportSection>& sections) {
    QStringEncoder encoder(QStringConverter::System);
    return WriteReport(
        document, now, [&](QStringView piece) { return write(encoder.encode(piece)); }, {}, sections);
}

QByteArray EncodeReport(const QString& report) {
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(report);
}

bool ExportResult(const QString& path, const ShownDocument& document, const ExportFormat* further) {
    const bool interactive = path.isEmpty();
    QString target = path;
    mAppWriteData::Format format = mAppWriteData::Format::Text;
    if (interactive) {
        target = mFileDialog::ShowSaveDialog(
            //: a choice of the Export dialog; keep the pattern in brackets as it is, with no full stop before it
            QCoreApplication::translate("mAppWriteMark", "Text Documents (*.txt)") +
                QStringLiteral("|*.txt|CSV (*.csv)|*.csv|JSON (*.json)|*.json") +
                (further ? u'|' + further->filter : QString()),
            mFileObj::GetFileBaseName(document.statusText()),
            //: the title of the dialog that exports the result
            QCoreApplication::translate("mAppWriteMark", "Export"));
        if (target.isEmpty()) return false;
        // The filter chosen gave the name its extension; the extension decides the format.
        format = mAppWriteData::FormatOfFile(target);
    }
    // The report never takes the place of the file it comes from, by any name or link.
    if (mFileObj::SameFile(target, document.statusText())) {
        Prompts::ShowWarning(QCoreApplication::translate(
                                 "mAppWriteMark", "%1 is the result file shown; the report is not written over it.")
                                 .arg(target));
        return false;
    }
    if (further && target.endsWith(further->suffix, Qt::CaseInsensitive)) {
        if (const QString error = further->write(target); !error.isEmpty()) {
            Prompts::ShowWarning(
                QCoreApplication::translate("mAppWriteMark", "The report could not be written to %1: %2")
                    .arg(target, error));
            return false;
        }
        if (interactive) ShowExported(target, further->note);
        return true;
    }

    // Written as it is made: a long report is never held whole.
    AtomicFile file(target);
    const auto write = [&file](const QByteArray& bytes) { return file.write(bytes); };
    const bool written =
        file.open() && mAppWriteData::WriteDocument(document, document.statusText(), format, write) && file.commit();
    if (!written) {
        Prompts::ShowWarning(QCoreApplication::translate("mAppWriteMark", "The report could not be written to %1: %2")
                                 .arg(target, file.errorString()));
        return false;
    }
    if (interactive) ShowExported(target, further ? further->note : nullptr);
    return true;
}

void SaveResultAs(const ShownDocument& document) {
    const QString source = document.statusText();
    const QString extension = mFileObj::GetFileExtension(source).toLower();
    // Only the descriptions are translated: the dialog goes by the patterns after them.
    //: the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it
    QString filter =
        QCoreApplication::translate("mAppWriteMark", "3DMark Result Files (*.3dr)") + QStringLiteral("|*.3dr");
    if (extension == QLatin1String("pcr"))
        //: the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it
        filter = QCoreApplication::translate("mAppWriteMark", "PCMark Result Files (*.pcr)") + QStringLiteral("|*.pcr");
    if (extension == QLatin1String("3dmark-result"))
        //: the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it
        filter = QCoreApplication::translate("mAppWriteMark", "3DMark Result Files (*.3dmark-result)") +
                 QStringLiteral("|*.3dmark-result");
    if (extension == QLatin1String("3dmark-11-result"))
        //: the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it
        filter = QCoreApplication::translate("mAppWriteMark", "3DMark 11 Result Files (*.3dmark-11-result)") +
                 QStringLiteral("|*.3dmark-11-result");
    const QString target = mFileDialog::ShowSaveDialog(filter, mFileObj::GetFileBaseName(source),
                                                       QCoreApplication::translate("mAppWriteMark", "Save As"));
    if (target.isEmpty()) return;
    mShellObj::ShellFileOperation(mShellObj::FO_COPY, source, target, mShellObj::FOF_SIMPLEPROGRESS);
}

}  // namespace mAppWriteMark
