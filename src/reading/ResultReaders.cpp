// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultReaders.h"

#include "reading/ModernResultRows.h"
#include "reading/ModernSummaryRules.h"
#include "reading/Monitoring.h"
#include "reading/ReadError.h"
#include "reading/ResultExtraction.h"
#include "reading/ResultKinds.h"
#include "reading/ResultRows.h"
#include "reading/SummaryRules.h"
#include "reading/SystemDetails.h"
#include "reading/XmlDom.h"
#include "reading/mUnZip.h"
#include "system/Prompts.h"
#include "system/mFileObj.h"
#include "system/mNumberFormat.h"

#include <QFileInfo>

#include <new>

namespace ResultReaders {
namespace {

// The frame every reader shares: its reading, and its errors shown.
template <typename Work>
bool ShowingErrors(Work&& work) {
    try {
        work();
        return true;
    } catch (const ReadError& error) {
        Prompts::ShowWarning(error.description());
    } catch (const std::bad_alloc&) {
        Prompts::ShowWarning(QStringLiteral("Out of memory."));
    } catch (const std::exception& error) {
        Prompts::ShowWarning(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

// Reads the members a reader reads into memory and gives them to it; the old kinds are read as if
// the whole archive were unpacked: a damaged member of any name fails them.
template <typename Read>
bool ReadArchive(DocumentState& state, const QStringList& members, bool resultsOptional, Read&& read,
                 const QStringList& streamed = {}) {
    return ShowingErrors([&] {
        const mUnZip::Members documents =
            ResultExtraction::ReadResultMembers(state, members, resultsOptional, !resultsOptional, streamed);
        read(documents);
    });
}

// The name of the document's root element.
QString ElementRootName(const XmlDocument& document) {
    for (const XmlNode& child : document.Root().ChildNodes())
        if (!child.LocalName().isEmpty() && !child.Name().isEmpty()) return child.LocalName();
    return {};
}

// Counts the rows written through it.
class CountingWriter final : public RowWriter {
public:
    explicit CountingWriter(RowWriter& target) : m_target(target) {}
    int appendRow(RowKind kind, const QString& name) override {
        ++rows;
        if (kind == RowKind::Group) groups << name;
        return m_target.appendRow(kind, name);
    }
    void setRowCell(int row, RowText cell, const QString& text) override { m_target.setRowCell(row, cell, text); }
    void setRowValue(int row, const QString& plain) override { m_target.setRowValue(row, plain); }
    int rows = 0;
    QStringList groups;

private:
    RowWriter& m_target;
};

const QString ResultsName = QStringLiteral("Result.xml");
const QString SystemInfoName = QStringLiteral("SI.xml");

// Why a results document shows no rows: it is not there, not well-formed, or holds none.
void WarnOfNoResults(bool present, int rows, DocumentView& view) {
    if (rows > 0) return;
    if (rows == 0)
        view.addWarning(QStringLiteral("Result.xml holds no results."));
    else if (!present)
        view.addWarning(QStringLiteral("Result.xml is missing: no results shown"));
    else
        view.addWarning(QStringLiteral("Result.xml is not well-formed: no results shown"));
}

// Loads a document that a reader can go without; one that is there but not well-formed is said,
// by the name the archive gives it.
void LoadOrWarn(XmlDocument& document, const mUnZip::Member* member, const QString& lost, DocumentView& view,
                const std::vector<std::string_view>* parts = nullptr) {
    if (!member) return;
    const bool loaded = parts ? document.LoadPartsBytes(member->data, *parts, member->bareName)
                              : document.LoadBytes(member->data, member->bareName);
    if (!loaded) view.addWarning(QStringLiteral("%1 is not well-formed: %2").arg(member->bareName, lost));
}

// The results document, which may hold a hundred thousand results, is read out of the archive a
// piece at a time, never held whole.
bool ReadResult(DocumentState& state, DocumentView& view, ResultRows::Benchmark benchmark) {
    return ReadArchive(
        state, {SystemInfoName, ResultsName}, false,
        [&](const mUnZip::Members& members) {
            XmlDocument document;
            if (const mUnZip::Member* systemInfo = members.Find(SystemInfoName))
                document.LoadBytes(systemInfo->data, systemInfo->bareName);
            if (view.wantedDetails() != DetailsWanted::None) view.setDetails(SystemDetails::GatherClassic(document));
            SummaryRules::ApplySummaryRules(
                document,
                benchmark == ResultRows::Benchmark::ThreeDMark ? QStringLiteral("3DMark") : QStringLiteral("PCMark"),
                view);
            const mUnZip::Member* results = members.Find(ResultsName);
            if (!results->streamed) {
                WarnOfNoResults(true, ResultRows::ReadResultRows(results->data, results->bareName, benchmark, view),
                                view);
                return;
            }
            // Inflated ahead while the parser works: a long document is read in about the time
            // parsing it takes.
            mUnZip::MemberDevice device(state.DocumentPath, ResultsName, true);
            if (!device.open(QIODevice::ReadOnly)) throw ReadError(device.outcome().reason);
            const int rows =
                ResultRows::ReadResultRows(device, qint64(results->size), results->bareName, benchmark, view);
            // A document found not well-formed is read to its end all the same: damage found there
            // fails the read, as it does when the member is read whole before anything is shown.
            for (char rest[65536]; !device.damaged() && device.read(rest, sizeof rest) > 0;) {
            }
            if (device.damaged()) throw ReadError(device.errorString());
            WarnOfNoResults(true, rows, view);
        },
        {ResultsName});
}

// The summary and the details of the newer files' SI.xml, read in one pass; its memory goes
// before the results are read.
SystemDetailList ReadModernSystemInfo(const mUnZip::Members& members, DocumentView& view, DeviceNames& devices) {
    static const std::vector<std::string_view> withDetails = [] {
        std::vector<std::string_view> names = ModernSummaryRules::ModernSummarySources();
        names.insert(names.end(), SystemDetails::Sources().begin(), SystemDetails::Sources().end());
        return names;
    }();
    const DetailsWanted wanted = view.wantedDetails();
    XmlDocument systemInfo;
    // The graphics cards come from the summary's own parts.
    LoadOrWarn(systemInfo, members.Find(SystemInfoName), QStringLiteral("no system information shown"), view,
               wanted == DetailsWanted::All ? &withDetails : &ModernSummaryRules::ModernSummarySources());
    ModernSummaryRules::ApplyModernSummaryRules(systemInfo, view);
    devices = Monitoring::ReadDeviceNames(systemInfo);
    switch (wanted) {
        case DetailsWanted::None: return {};
        case DetailsWanted::DriverAndRun: return SystemDetails::GatherGraphics(systemInfo);
        case DetailsWanted::All: break;
    }
    return SystemDetails::Gather(systemInfo);
}

// The rows that building gives, and a warning when there are none; answers the groups' names.
template <typename Build>
QStringList BuildRowsOrWarn(const XmlDocument& results, bool present, DocumentView& view, Build&& build) {
    CountingWriter counted(view);
    build(counted);
    WarnOfNoResults(present, results.IsEmpty() ? -1 : counted.rows, view);
    return counted.groups;
}

}  // namespace

bool Read3DMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, ResultRows::Benchmark::ThreeDMark);
}

bool ReadPCMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, ResultRows::Benchmark::PCMark);
}

bool ReadModern3DMarkResult(DocumentState& state, DocumentView& view) {
    const QString runRecordName = QStringLiteral("Arielle.xml");
    return ReadArchive(state, {SystemInfoName, ResultsName, runRecordName}, true, [&](const mUnZip::Members& members) {
        DeviceNames devices;
        SystemDetailList details = ReadModernSystemInfo(members, view, devices);
        XmlDocument runRecord;
        LoadOrWarn(runRecord, members.Find(runRecordName), QStringLiteral("no run information shown"), view);
        // What monitoring takes of the run record, from this parse of it.
        devices.runResults = Monitoring::RunResultsOf(runRecord);
        devices.runRecordRead = true;
        view.setDevices(std::move(devices));
        view.setSummaryText(SummaryLine::App, ModernSummaryRules::ApplicationText(runRecord));
        const mUnZip::Member* resultsMember = members.Find(ResultsName);
        XmlDocument results;
        if (resultsMember) results.LoadBytes(resultsMember->data, resultsMember->bareName);
        const QStringList tests = BuildRowsOrWarn(results, resultsMember != nullptr, view, [&](RowWriter& rows) {
            ModernResultRows::BuildModernRows(results, runRecord, rows);
        });
        if (view.wantedDetails() != DetailsWanted::None) {
            SystemDetails::AddRun(details, runRecord, tests);
            view.setDetails(std::move(details));
        }
    });
}

bool ReadExportedResult(DocumentState& state, DocumentView& view) {
    return ShowingErrors([&] {
        const QString& path = state.DocumentPath;
        const qint64 size = QFileInfo(mFileObj::PathFromNative(mFileObj::NativePath(path))).size();
        if (size > qint64(mUnZip::MaxXmlMemberBytes))
            throw ReadError(
                QStringLiteral("%1 is %2 MB, more than the %3 MB an XML document of a result file may have.")
                    .arg(mFileObj::GetFileName(path),
                         mNumberFormat::FormatNumber(double(size) / 1048576.0, 1, QLocale::c()))
                    .arg(mUnZip::MaxXmlMemberBytes >> 20));
        XmlDocument results;
        if (!results.Load(path)) throw ReadError(QStringLiteral("The file is not well-formed XML."));
        const QString root = results.Root().ChildCount() > 0 ? ElementRootName(results) : QString();
        if (root != QLatin1String("benchmark"))
            throw ReadError(
                QStringLiteral("The file is not an exported result: its root element is \"%1\".").arg(root));
        // 3DMark 11's exports name the machine in a few elements (empty in every file seen).
        for (const auto& [element, line] :
             {std::pair{"system_cpu", SummaryLine::Processor}, std::pair{"system_gpu", SummaryLine::Graphic},
              std::pair{"system_os", SummaryLine::OS}, std::pair{"system_memory", SummaryLine::Memory}}) {
            const XmlNode node = results.SelectSingleNode(element);
            if (!node.IsNone() && !node.Text().isEmpty()) view.setSummaryText(line, node.Text());
        }
        BuildRowsOrWarn(results, true, view,
                        [&](RowWriter& rows) { ModernResultRows::BuildExportedRows(results, rows); });
    });
}

bool ReadByKind(DocumentState& state, DocumentView& view) {
    using ResultKinds::Kind;
    const mUnZip::KeepOpen once;  // the look at its kind and the read open the archive once
    const Kind named = ResultKinds::KindOfName(state.DocumentPath);
    const Kind kind = ResultKinds::KindToRead(state.DocumentPath);
    state.DocumentKind = kind;
    bool ok = false;
    switch (kind) {
        case Kind::ThreeDMark: ok = Read3DMarkResult(state, view); break;
        case Kind::PCMark: ok = ReadPCMarkResult(state, view); break;
        case Kind::Current3DMark: ok = ReadModern3DMarkResult(state, view); break;
        case Kind::ThreeDMark11: ok = Read3DMark11Result(state, view); break;
        case Kind::Exported: ok = ReadExportedResult(state, view); break;
        case Kind::Unknown: return false;
    }
    if (ok && kind != named)
        view.addWarning(QStringLiteral("Read as a %1 result file, as what it holds says; its name says %2.")
                            .arg(ResultKinds::Description(kind),
                                 named == Kind::Unknown ? QStringLiteral("no kind") : ResultKinds::Description(named)));
    return ok;
}

bool Read3DMark11Result(DocumentState& state, DocumentView& view) {
    return ReadArchive(state, {SystemInfoName, ResultsName}, true, [&](const mUnZip::Members& members) {
        DeviceNames devices;
        SystemDetailList details = ReadModernSystemInfo(members, view, devices);
        view.setDevices(std::move(devices));
        const mUnZip::Member* resultsMember = members.Find(ResultsName);
        XmlDocument results;
        if (resultsMember) results.LoadBytes(resultsMember->data, resultsMember->bareName);
        view.setSummaryText(SummaryLine::App, ModernSummaryRules::ApplicationText(results));
        const QStringList tests = BuildRowsOrWarn(results, resultsMember != nullptr, view, [&](RowWriter& rows) {
            ModernResultRows::Build3DMark11Rows(results, rows);
        });
        if (view.wantedDetails() != DetailsWanted::None) {
            SystemDetails::AddRun(details, results, tests);
            view.setDetails(std::move(details));
        }
    });
}

}  // namespace ResultReaders
