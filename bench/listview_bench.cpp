// SPDX-License-Identifier: GPL-3.0-or-later
// Adds, fills and reads back rows of a four-column report list, as the readers and the text
// report do, and prints the time per row at 1,000, 10,000 and 100,000 rows. The cost per row
// must not grow with the number of rows.
//
//   listview_bench [REPEATS]   (default 3; the best run is taken)
#include "controls/listview/ListView.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

struct Times {
    double add = 0;   // add the row and set its three cells
    double read = 0;  // Item(i), its text and two captions
};

Times RunOnce(int rows, bool shown) {
    ListViewSettings settings;
    settings.View = ListView::ViewReport;
    ListView list(nullptr, settings);
    list.resize(420, 160);
    if (shown) list.show();
    cColumns columns = list.Columns();
    columns.Add({}, QString("item"), "Property", {}, 3000);
    columns.Add({}, QString("value"), "Value", {}, 1440);
    columns.Add({}, QString("unit"), "Unit", {}, 1440);
    columns.Add({}, QString("status"), "Status", {}, 1440);

    using Clock = std::chrono::steady_clock;
    const QString value = QStringLiteral("1,234.5"), unit = QStringLiteral("FPS"), ok = QStringLiteral("OK");
    auto start = Clock::now();
    cListItems items = list.ListItems();
    for (int i = 0; i < rows; ++i) {
        cListItem row = items.Add({}, {}, QStringLiteral("   Test %1").arg(i));
        cSubItems cells = row.SubItems();
        cells.Item(1).setCaption(value);
        cells.Item(2).setCaption(unit);
        cells.Item(3).setCaption(ok);
    }
    if (shown) QApplication::processEvents();
    Times times;
    times.add = std::chrono::duration<double>(Clock::now() - start).count();

    start = Clock::now();
    qsizetype characters = 0;
    const int count = items.Count();
    for (int i = 1; i <= count; ++i) {
        cListItem row = items.Item(i);
        characters += row.Text().size();
        characters += row.SubItems().Item(1).Caption().size();
        characters += row.SubItems().Item(2).Caption().size();
    }
    times.read = std::chrono::duration<double>(Clock::now() - start).count();
    if (characters == 0) std::abort();
    return times;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("Report list of four columns: add and fill, then read back every row by position\n");
    std::printf("(best of %d runs; the list shown on the offscreen platform)\n\n", repeats);
    std::printf("%8s %18s %18s %18s\n", "rows", "add+fill us/row", "read us/row", "total us/row");
    for (const int rows : {1000, 10000, 100000}) {
        Times best{1e300, 1e300};
        for (int r = 0; r < repeats; ++r) {
            const Times t = RunOnce(rows, true);
            best.add = std::min(best.add, t.add);
            best.read = std::min(best.read, t.read);
        }
        std::printf("%8d %18.3f %18.3f %18.3f\n", rows, best.add * 1e6 / rows, best.read * 1e6 / rows,
                    (best.add + best.read) * 1e6 / rows);
    }
    return 0;
}
