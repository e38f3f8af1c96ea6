#include "ReportTool.h"

#include "MemoryDocument.h"
#include "Prompts.h"
#include "mAppMain.h"
#include "mAppReadMark.h"
#include "mAppWriteMark.h"
#include "mFileObj.h"

#include <QDateTime>

namespace {

const char Usage[] =
    "Usage: tallyview-report RESULT_FILE [OUTPUT_FILE]\n"
    "\n"
    "Reads a 3DMark (.3dr) or PCMark (.pcr) result file the way Tallyview does and writes its\n"
    "text report to OUTPUT_FILE, or to standard output when none is given. Messages go to\n"
    "standard error, one per line.\n"
    "\n"
    "Exit status: 0 when the report was written, 1 when the file could not be read or the\n"
    "report not written, 2 for wrong arguments.\n";

bool WriteAll(std::FILE* stream, const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

}  // namespace

int RunReportTool(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::fputs(Usage, out);
        return 0;
    }
    if (arguments.isEmpty() || arguments.size() > 2) {
        std::fputs(Usage, err);
        return 2;
    }

    Prompts::StreamService prompts(err);
    const Prompts::ScopedService installed(prompts);
    if (!mAppMain::CheckRequiredLibraries()) return 1;

    const QString path = arguments.at(0);
    MemoryDocument document;
    // The viewer checks the file before it empties its window; a missing file ends that way.
    if (!mFileObj::FileExists(path, true)) {
        Prompts::ShowWarning(QStringLiteral("Unable to open ") + mFileObj::GetFileName(path));
        return 1;
    }
    if (!mAppReadMark::LoadResultFile(path, document)) return 1;

    if (arguments.size() == 2) return mAppWriteMark::ExportResult(arguments.at(1), document) ? 0 : 1;

    const QByteArray report = mAppWriteMark::EncodeReport(
        mAppWriteMark::BuildReport(document, QDateTime::currentDateTime()));
    if (!WriteAll(out, report)) {
        Prompts::ShowWarning(QStringLiteral("The report could not be written to standard output."));
        return 1;
    }
    return 0;
}
