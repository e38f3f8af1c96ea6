// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultReaders.h"

#include "reading/ModernResultRows.h"
#include "reading/ModernSummaryRules.h"
#include "reading/ReadError.h"
#include "reading/ResultExtraction.h"
#include "reading/ResultRows.h"
#include "reading/SummaryRules.h"
#include "reading/XmlDom.h"
#include "system/Prompts.h"

#include <new>

namespace ResultReaders {
namespace {

// The frame every reader shares: extraction under the base name's lock, the reader's own
// reading, its errors shown, the folder removed.
template <typename Read>
bool ReadArchive(DocumentState& state, bool resultsOptional, Read&& read) {
    bool ok = false;
    const ResultExtraction::ExtractionLock lock(state.DocumentPath);
    try {
        if (!ResultExtraction::ExtractResultFile(state, resultsOptional)) return false;
        read();
        ok = true;
    } catch (const ReadError& error) {
        Prompts::ShowWarning(error.description());
    } catch (const std::bad_alloc&) {
        Prompts::ShowWarning(QStringLiteral("Out of memory."));
    } catch (const std::exception& error) {
        Prompts::ShowWarning(QString::fromLocal8Bit(error.what()));
    }
    ResultExtraction::RemoveExtractFolder(state);
    return ok;
}

bool ReadResult(DocumentState& state, DocumentView& view, ResultRows::Benchmark benchmark) {
    return ReadArchive(state, false, [&] {
        XmlDocument document;
        document.Load(state.SystemInfoXmlPath);
        SummaryRules::ApplySummaryRules(
            document,
            benchmark == ResultRows::Benchmark::ThreeDMark ? QStringLiteral("3DMark") : QStringLiteral("PCMark"), view);
        ResultRows::ReadResultRows(state.ResultXmlPath, benchmark, view);
    });
}

}  // namespace

bool Read3DMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, ResultRows::Benchmark::ThreeDMark);
}

bool ReadPCMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, ResultRows::Benchmark::PCMark);
}

bool ReadModern3DMarkResult(DocumentState& state, DocumentView& view) {
    return ReadArchive(state, true, [&] {
        {
            // Its memory goes before the results are read.
            XmlDocument systemInfo;
            systemInfo.LoadParts(state.SystemInfoXmlPath, ModernSummaryRules::ModernSummarySources());
            ModernSummaryRules::ApplyModernSummaryRules(systemInfo, view);
        }
        XmlDocument runRecord;
        runRecord.Load(ResultExtraction::MemberPath(state.ExtractFolder, QStringLiteral("Arielle.xml")));
        view.setSummaryText(SummaryLine::App, ModernSummaryRules::ApplicationText(runRecord));
        XmlDocument results;
        results.Load(state.ResultXmlPath);
        ModernResultRows::BuildModernRows(results, runRecord, view);
    });
}

bool Read3DMark11Result(DocumentState& state, DocumentView& view) {
    return ReadArchive(state, true, [&] {
        {
            XmlDocument systemInfo;
            systemInfo.LoadParts(state.SystemInfoXmlPath, ModernSummaryRules::ModernSummarySources());
            ModernSummaryRules::ApplyModernSummaryRules(systemInfo, view);
        }
        XmlDocument results;
        results.Load(state.ResultXmlPath);
        view.setSummaryText(SummaryLine::App, ModernSummaryRules::ApplicationText(results));
        ModernResultRows::Build3DMark11Rows(results, view);
    });
}

}  // namespace ResultReaders
