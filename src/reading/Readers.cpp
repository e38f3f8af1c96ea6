#include "Readers.h"

#include "Extraction.h"
#include "Prompts.h"
#include "ReadError.h"
#include "ResultRows.h"
#include "SummaryRules.h"
#include "XmlDom.h"

#include <new>

namespace mAppReadMark {
namespace {

bool ReadResult(DocumentState& state, DocumentView& view, Benchmark benchmark) {
    bool ok = false;
    const ExtractionLock lock(state.DocumentPath);
    try {
        if (!ExtractResultFile(state)) return false;
        XmlDocument document;
        document.Load(state.SystemInfoXmlPath);
        ApplySummaryRules(document,
                          benchmark == Benchmark::ThreeDMark ? QStringLiteral("3DMark")
                                                             : QStringLiteral("PCMark"),
                          view);
        ReadResultRows(state.ResultXmlPath, benchmark, view);
        ok = true;
    } catch (const ReadError& error) {
        Prompts::ShowWarning(error.description());
    } catch (const std::bad_alloc&) {
        Prompts::ShowWarning(QStringLiteral("Out of memory."));
    } catch (const std::exception& error) {
        Prompts::ShowWarning(QString::fromLocal8Bit(error.what()));
    }
    RemoveExtractFolder(state);
    return ok;
}

}  // namespace

bool Read3DMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, Benchmark::ThreeDMark);
}

bool ReadPCMarkResult(DocumentState& state, DocumentView& view) {
    return ReadResult(state, view, Benchmark::PCMark);
}

}  // namespace mAppReadMark
