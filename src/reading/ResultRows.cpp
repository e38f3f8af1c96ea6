#include "ResultRows.h"

#include "NumberReading.h"
#include "ReadError.h"
#include "RowTable.h"
#include "mNumberFormat.h"

#include <exception>

namespace mAppReadMark {
namespace {

const QString MainResults = QStringLiteral("Main Test Results");

QString AfterFirstBlank(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.mid(blank + 1);
}

std::string_view AfterFirstBlank(std::string_view text) {
    const size_t blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

void AppendHeader(const QString& text, RowWriter& view) {
    const int row = view.appendRow(text);
    view.setRowForeColor(row, OleColors::Blue);
}

}  // namespace

QString GroupHeaderText(const QString& key) {
    return key == QLatin1String("-1") ? MainResults : AfterFirstBlank(key);
}

void AppendResultLine(const XmlNode& result, RowWriter& view) {
    using namespace NumberReading;
    const std::string name = result.ChildNode(0).TextUtf8();
    const std::string_view test = AfterFirstBlank(std::string_view(name));
    QString text(3, u' ');
    text += QString::fromUtf8(test.data(), qsizetype(test.size()));
    const int row = view.appendRow(text);
    const XmlNode value = result.ChildNode(1);
    const double mantissa = ReadNumber(value.TextUtf8());
    const double base = ReadNumber(value.Attribute("base").Utf8());
    const double exponent = ReadNumber(value.Attribute("exp").Utf8());
    const double scaled = ScaledValue(mantissa, base, exponent);
    view.setRowCell(row, 1, mNumberFormat::FormatNumber(scaled, 1));
    view.setRowValue(row, mNumberFormat::PlainNumber(scaled));
    view.setRowCell(row, 2, value.Attribute("unit").Text());
    view.setRowCell(row, 3, result.ChildNode(2).TextUtf8() == "0" ? QStringLiteral("OK")
                                                                  : QStringLiteral("N/A"));
}

void ResultRowBuilder::Add(const XmlDocument& document) {
    for (const XmlNode& result : document.ElementsByName("Result")) {
        if (m_benchmark == Benchmark::ThreeDMark) {
            std::string key = result.ChildNode(3).TextUtf8();
            if (key != m_currentKey) {
                m_currentKey = std::move(key);
                const QString header = m_currentKey.empty()
                                           ? MainResults
                                           : GroupHeaderText(QString::fromStdString(m_currentKey));
                if (!header.isEmpty()) AppendHeader(header, m_view);
            }
            AppendResultLine(result, m_view);
            continue;
        }
        // PCMark: only results directly under a PCMark element open a group; the others join it.
        if (result.Parent().LocalName().contains(QLatin1String("PCMark"))) {
            m_latest = result.ChildNode(3).Text() == QLatin1String("-1")
                           ? QStringLiteral("-1")
                           : result.ChildNode(0).Text();
        }
        if (m_latest != m_current) {
            m_current = m_latest;
            AppendHeader(GroupHeaderText(m_latest), m_view);
        }
        if (m_current == QLatin1String("-1") || result.ChildCount() < 5)
            AppendResultLine(result, m_view);
    }
}

void BuildResultRows(const XmlDocument& document, Benchmark benchmark, RowWriter& view) {
    ResultRowBuilder(benchmark, view).Add(document);
}

void ReadResultRows(const QString& path, Benchmark benchmark, RowWriter& view) {
    // Rows wait aside until the document proved well-formed.
    RowTable pending;
    ResultRowBuilder builder(benchmark, pending);
    std::exception_ptr rowError;
    bool wellFormed = false;
    try {
        wellFormed = XmlDocument::ReadElements(
            path, "Result", [&](const XmlDocument& result) { builder.Add(result); });
    } catch (const ReadError&) {
        wellFormed = true;
        rowError = std::current_exception();
    }
    if (!wellFormed) return;
    view.appendRows(std::move(pending));
    if (rowError) std::rethrow_exception(rowError);
}

}  // namespace mAppReadMark
