// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultRows.h"

#include "reading/NumberReading.h"
#include "reading/ReadError.h"
#include "reading/RowTable.h"
#include "system/mNumberFormat.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace ResultRows {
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

}  // namespace

void AppendGroupHeader(const QString& name, RowWriter& view) { view.appendRow(RowKind::Group, name); }

QString GroupHeaderText(const QString& key) { return key == QLatin1String("-1") ? MainResults : AfterFirstBlank(key); }

void AppendResultLine(const XmlNode& result, RowWriter& view) {
    using namespace NumberReading;
    std::string scratch;
    const std::string_view test = AfterFirstBlank(result.ChildNode(0).TextView(scratch));
    const int row = view.appendRow(RowKind::Result, QString::fromUtf8(test.data(), qsizetype(test.size())));
    const XmlNode value = result.ChildNode(1);
    const double mantissa = ReadNumber(value.TextView(scratch));
    const double base = ReadNumber(value.Attribute("base").Utf8());
    const double exponent = ReadNumber(value.Attribute("exp").Utf8());
    const double scaled = ScaledValue(mantissa, base, exponent);
    view.setRowCell(row, RowText::Value, mNumberFormat::FormatNumber(scaled, 1));
    view.setRowValue(row, mNumberFormat::PlainNumber(scaled));
    view.setRowCell(row, RowText::Unit, value.Attribute("unit").Text());
    static const QString Ok = QStringLiteral("OK"), NotAvailable = QStringLiteral("N/A");
    view.setRowCell(row, RowText::Status, result.ChildNode(2).TextView(scratch) == "0" ? Ok : NotAvailable);
}

void ResultRowBuilder::Add(const XmlDocument& document) {
    document.ForEachElement("Result", [this](const XmlNode& result) { AddResult(result); });
}

void ResultRowBuilder::AddResult(const XmlNode& result) {
    if (m_benchmark == Benchmark::ThreeDMark) {
        std::string scratch;
        const std::string_view key = result.ChildNode(3).TextView(scratch);
        if (key != m_currentKey) {
            m_currentKey = key;
            const QString header =
                m_currentKey.empty() ? MainResults : GroupHeaderText(QString::fromStdString(m_currentKey));
            if (!header.isEmpty()) AppendGroupHeader(header, m_view);
        }
        AppendResultLine(result, m_view);
        return;
    }
    // PCMark: only results directly under a PCMark element open a group; the others join it.
    if (result.Parent().LocalName().contains(QLatin1String("PCMark"))) {
        m_latest =
            result.ChildNode(3).Text() == QLatin1String("-1") ? QStringLiteral("-1") : result.ChildNode(0).Text();
    }
    if (m_latest != m_current) {
        m_current = m_latest;
        AppendGroupHeader(GroupHeaderText(m_latest), m_view);
    }
    if (m_current == QLatin1String("-1") || result.ChildCount() < 5) AppendResultLine(result, m_view);
}

void BuildResultRows(const XmlDocument& document, Benchmark benchmark, RowWriter& view) {
    ResultRowBuilder(benchmark, view).Add(document);
}

namespace {

// Reads the document's Result elements in batches and gives each batch to build: on a second
// thread while the parser goes on, so the rows of a long document cost little time of their own.
// Answers whether the document was well-formed.
bool ReadBatchesBeside(const std::function<bool(const std::function<void(XmlDocument&)>&)>& readElements,
                       const std::function<void(XmlDocument&)>& build) {
    XmlDocument working;
    std::mutex mutex;
    std::condition_variable changed;
    bool full = false;  // working holds a batch not yet built
    bool done = false;
    std::thread builder([&] {
        for (;;) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return full || done; });
            if (!full) return;
            lock.unlock();
            build(working);
            lock.lock();
            full = false;
            changed.notify_all();
        }
    });
    const auto handOver = [&](XmlDocument& next) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !full; });
        working.Swap(next);
        full = true;
        changed.notify_all();
    };
    bool wellFormed = false;
    std::exception_ptr readError;
    try {
        wellFormed = readElements(handOver);
    } catch (...) {
        readError = std::current_exception();
    }
    {
        std::lock_guard lock(mutex);
        done = true;
        changed.notify_all();
    }
    builder.join();
    if (readError) std::rethrow_exception(readError);
    return wellFormed;
}

}  // namespace

namespace {

// The rows of a results document whose Result elements `readElements` hands out in batches.
int ReadRows(qint64 size, const std::function<bool(const std::function<void(XmlDocument&)>&, int)>& readElements,
             Benchmark benchmark, RowWriter& view) {
    // The rows wait aside until the document proved well-formed. The first row error ends the
    // building; the rows before it are shown, then the error is told.
    constexpr int Batch = 128;
    // Below this a second thread costs more than it saves; beside one, larger batches are handed
    // over fewer times.
    constexpr qint64 ParallelFrom = 1 << 20;
    constexpr int ParallelBatch = 1024;
    RowTable pending;
    ResultRowBuilder builder(benchmark, pending);
    std::exception_ptr rowError;
    const auto build = [&](XmlDocument& batch) {
        if (rowError) return;
        try {
            builder.Add(batch);
        } catch (...) {
            rowError = std::current_exception();
        }
    };
    const bool wellFormed =
        size >= ParallelFrom
            ? ReadBatchesBeside(
                  [&](const std::function<void(XmlDocument&)>& each) { return readElements(each, ParallelBatch); },
                  build)
            : readElements(build, Batch);
    if (!wellFormed) return -1;
    const int rows = pending.rowCount();
    view.appendRows(std::move(pending));
    if (rowError) std::rethrow_exception(rowError);
    return rows;
}

}  // namespace

int ReadResultRows(const QByteArray& bytes, const QString& name, Benchmark benchmark, RowWriter& view) {
    return ReadRows(
        bytes.size(),
        [&](const std::function<void(XmlDocument&)>& each, int batch) {
            return XmlDocument::ReadElementsBytes(bytes, name, "Result", each, batch);
        },
        benchmark, view);
}

int ReadResultRows(QIODevice& device, qint64 size, const QString& name, Benchmark benchmark, RowWriter& view) {
    return ReadRows(
        size,
        [&](const std::function<void(XmlDocument&)>& each, int batch) {
            return XmlDocument::ReadElementsFrom(device, name, "Result", each, batch);
        },
        benchmark, view);
}

}  // namespace ResultRows
