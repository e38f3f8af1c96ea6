// SPDX-License-Identifier: GPL-3.0-or-later
// The system details against their goals, on a current file of real size (a 4 MB SI.xml whose
// DirectX part lists some 800 display modes):
//   - reading SI.xml for the summary and the details in one pass: at most 1.10 times reading it
//     for the summary alone (the floor, measured in the same run);
//   - the details window showing the document's details (made, filled and painted): at most
//     50 ms.
// Each line prints the time, its floor or goal and their ratio (above 1.00 for the window, above
// 1.10 for the reading: the goal is missed).
//
//   QT_QPA_PLATFORM=offscreen details_bench
#include "BestTime.h"
#include "ModernDocuments.h"
#include "ZipWriter.h"
#include "app/MemoryDocument.h"
#include "app/mAppReadMark.h"
#include "reading/ModernSummaryRules.h"
#include "reading/SystemDetails.h"
#include "reading/XmlDom.h"
#include "ui/frmSystemDetails.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// A current SI.xml of real size, with the display modes a real DirectX part lists.
QByteArray RealSizeSystemInfo() {
    QString xml = resultgen::ModernSystemInfoXml({}, 4 << 20);
    QString modes = QStringLiteral("<Display_Modes>");
    for (int i = 0; i < 800; ++i)
        modes += QStringLiteral(
                     "<Mode><Width>%1</Width><Height>%2</Height><Refresh_Rate>%3</Refresh_Rate>"
                     "<Format>DXGI_FORMAT_R8G8B8A8_UNORM</Format><Scaling>Unspecified</Scaling></Mode>")
                     .arg(640 + i % 40 * 64)
                     .arg(480 + i % 30 * 32)
                     .arg(60 + i % 5 * 24);
    xml.replace(QStringLiteral("</Adapter></DXGI>"), modes + QStringLiteral("</Display_Modes></Adapter></DXGI>"));
    return xml.toUtf8();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString systemInfo = dir.filePath("SI.xml");
    {
        QFile file(systemInfo);
        if (!file.open(QIODevice::WriteOnly) || file.write(RealSizeSystemInfo()) < 0) return 1;
    }
    std::vector<std::string_view> both = ModernSummaryRules::ModernSummarySources();
    both.insert(both.end(), SystemDetails::Sources().begin(), SystemDetails::Sources().end());

    std::printf("System details (SI.xml of %.1f MB)\n", QFile(systemInfo).size() / 1048576.0);
    MemoryDocument sink;
    const double summaryOnly = BestTime(15, [&] {
        XmlDocument document;
        document.LoadParts(systemInfo, ModernSummaryRules::ModernSummarySources());
        ModernSummaryRules::ApplyModernSummaryRules(document, sink);
    });
    SystemDetailList details;
    const double withDetails = BestTime(15, [&] {
        XmlDocument document;
        document.LoadParts(systemInfo, both);
        ModernSummaryRules::ApplyModernSummaryRules(document, sink);
        details = SystemDetails::Gather(document);
    });
    std::printf("  %-52s %9.2f ms  floor %7.2f ms  ratio %5.2f  (goal 1.10)\n",
                "SI.xml read for the summary and the details", withDetails, summaryOnly, withDetails / summaryOnly);

    // The whole file opened, for reference.
    const QString archive = dir.filePath("run.3dmark-result");
    resultgen::WriteZip(archive, {{"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()},
                                  {"Result.xml", resultgen::TimeSpyResultXml().toUtf8()},
                                  {"SI.xml", RealSizeSystemInfo()}});
    MemoryDocument opened;
    const double open = BestTime(7, [&] {
        MemoryDocument document;
        mAppReadMark::LoadResultFile(archive, document);
        opened.setDetails(document.details());
    });
    std::printf("  %-52s %9.2f ms  (%zu sections)\n", "the whole file opened, details included", open,
                opened.details().size());

    const double window = BestTime(10, [&] {
        frmSystemDetails view;
        view.ShowDetails(opened.details());
        view.show();
        view.grab();
    });
    std::printf("  %-52s %9.2f ms  goal %7.2f ms  ratio %5.2f\n", "the details window shown", window, 50.0,
                window / 50.0);
    return 0;
}
