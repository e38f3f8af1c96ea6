/*
 * Each kind of result file has its own reader here, and every one runs inside ReadArchive.
 * ReadArchive takes the extraction lock, extracts the file, runs the reader's lambda, shows any
 * error as a warning and then removes the extracted folder. The older 3DMark and PCMark files read
 * the system information, apply the summary rules under the suite's name, then fill the result
 * rows. The newer kinds load only the parts of the system information they need, and build their
 * rows from the results document.
 */
#include "Readers.h"

#include "Extraction.h"
#include "ModernResultRows.h"
#include "ModernSummaryRules.h"
#include "Prompts.h"
#include "ReadError.h"
#include "ResultRows.h"
#include "SummaryRules.h"
#include "XmlDom.h"

#include <new>

namespace mAppReadMark {
namespace {

// The frame every reader shares: extraction under the base name's lock, the reader's own
// reading, its errors shown, the folder removed.
template <typename Read>
bool ReadArchive(DocumentState& state, bool resultsOptional, Read&& read) {
    // Stays false unless extraction succeeds and read() returns without throwing, so any error
    // shown below makes the reader answer false.
    bool ok = false;
    // Declared before the try so the lock covers the reading and the folder's removal after it.
    const ExtractionLock lock(state.DocumentPath);
    try {
        if (!ExtractResultFile(state, resultsOptional)) return false;
        read();
        ok = true;
    } catch (const ReadError& error) {
        Prompts::ShowWarning(error.description());
    } catch (const std::bad_alloc&) {
        Prompts::ShowWarning(QStringLiteral("Out of memory."));
    } catch (const std::exception& error) {
        Prompts::ShowWarning(QString::fromLocal8Bit(error.what()));
    }
    // Reached whether read() returned or threw, so the extracted folder goes after a failed read
    // too.
    RemoveExtractFolder(state);
    return ok;
}

bool ReadResult(DocumentState& state, DocumentView& view, Benchmark benchmark) {
    // Passes false, so an older archive must hold Result.xml.
    return ReadArchive(state, false, [&] {
        XmlDocument document;
        document.Load(state.SystemInfoXmlPath);
        ApplySummaryRules(document,
                          benchmark == Benchmark::ThreeDMark ? QStringLiteral("3DMark")
                                                             : QStringLiteral("PCMark"),
                          view);
        ReadResultRows(state.ResultXmlPath, benchmark, view);
    });
}

}  // namespace

bool Read3DMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, Benchmark::ThreeDMark);
}

bool ReadPCMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, Benchmark::PCMark);
}

bool ReadModern3DMarkResult(DocumentState& state, DocumentView& view) {
    return ReadArchive(state, true, [&] {
        {
            // Its memory goes before the results are read.
            XmlDocument systemInfo;
            systemInfo.LoadParts(state.SystemInfoXmlPath, ModernSummarySources());
            ApplyModernSummaryRules(systemInfo, view);
        }
        // The run record gives the application line and, together with the results, the rows.
        XmlDocument runRecord;
        runRecord.Load(MemberPath(state.ExtractFolder, QStringLiteral("Arielle.xml")));
        view.setSummaryText(SummaryLine::App, ApplicationText(runRecord));
        XmlDocument results;
        results.Load(state.ResultXmlPath);
        BuildModernRows(results, runRecord, view);
    });
}

bool Read3DMark11Result(DocumentState& state, DocumentView& view) {
    return ReadArchive(state, true, [&] {
        {
            XmlDocument systemInfo;
            systemInfo.LoadParts(state.SystemInfoXmlPath, ModernSummarySources());
            ApplyModernSummaryRules(systemInfo, view);
        }
        XmlDocument results;
        results.Load(state.ResultXmlPath);
        // No run record is read for 3DMark 11, so its application line comes from the results
        // document itself.
        view.setSummaryText(SummaryLine::App, ApplicationText(results));
        Build3DMark11Rows(results, view);
    });
}

}  // namespace mAppReadMark
