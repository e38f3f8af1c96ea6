// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screenshot.h"
#include "TestSupport.h"
#include "controls/Statusbar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A window with the main window's status bar: one spring panel that reads "Ready".
struct Window {
    // Initialize comes before AddPanel because, as the next test shows, a bar that was never
    // initialized ignores panels. processEvents lets the show and resize settle before any
    // geometry is read.
    Window() {
        form.resize(509, 492);
        bar = new Statusbar(&form);
        bar->Initialize();
        // Minimum width 100 and width 0 for a spring panel, which grows to fill the bar.
        bar->AddPanel(0, 100, 0, Statusbar::AutosizeSpring, "Ready");
        form.show();
        QApplication::processEvents();
    }
    QWidget form;
    Statusbar* bar;
};

// Only the right edge is kept from GetPanelRect's four out-parameters. The layout table compares
// right edges alone.
int Right(const Statusbar& bar, int panel) {
    int left = 0, top = 0, right = 0, bottom = 0;
    bar.GetPanelRect(panel, left, top, right, bottom);
    return right;
}

// Panels are numbered from 1. Without Initialize, AddPanel, setPanelText and AddIcon all do
// nothing; AddIcon returns 0 and reads give empty text or width 0.
TEST(Statusbar, BeforeInitializeEverythingIsIgnored) {
    QWidget form;
    Statusbar bar(&form);
    bar.AddPanel(0, 100, 0, 1, "Ready");
    EXPECT_EQ(bar.PanelCount(), 0);
    EXPECT_EQ(bar.PanelText(1), "");
    bar.setPanelText(1, "x");
    EXPECT_EQ(bar.PanelText(1), "");
    EXPECT_EQ(bar.PanelWidth(1), 0);
    EXPECT_EQ(bar.AddIcon(QIcon()), 0);
}

TEST(Statusbar, TheMainWindowsPanelSpansTheWindowAndGivesItsTextBack) {
    Window window;
    EXPECT_EQ(window.bar->PanelCount(), 1);
    EXPECT_EQ(window.bar->PanelText(1), "Ready");
    EXPECT_EQ(window.bar->width(), 509);
    // The bar's bottom edge matches the form's height, which shows it is docked at the bottom.
    EXPECT_EQ(window.bar->y() + window.bar->height(), 492);  // docked at the bottom
    // The only panel is a spring, so its right edge is the full 509.
    EXPECT_EQ(Right(*window.bar, 1), 509);
    // A path of more than 300 characters is stored and given back whole.
    const QString path = "/home/someone/results/" + QString(300, u'x') + "/run1.3dr";
    window.bar->setPanelText(1, path);
    EXPECT_EQ(window.bar->PanelText(1), path);
    // Panel 2 does not exist: reading it gives empty text, and writing to it neither adds a panel
    // nor fails.
    EXPECT_EQ(window.bar->PanelText(2), "");
    window.bar->setPanelText(2, "ignored");
    EXPECT_EQ(window.bar->PanelCount(), 1);
    // A second Initialize returns false and leaves the size grip off.
    EXPECT_FALSE(window.bar->Initialize(true, true));
    EXPECT_FALSE(window.bar->SizeGrip());
    // After the resize the bar follows the new width, stays docked, and the spring stretches with
    // it.
    window.form.resize(700, 300);
    QApplication::processEvents();
    EXPECT_EQ(window.bar->width(), 700);
    EXPECT_EQ(window.bar->y() + window.bar->height(), 300);
    EXPECT_EQ(Right(*window.bar, 1), 700);
    window.bar->setPanelText(1, "/results/contoso-vantage.3dr");
    // The test asserts only that SaveScreenshot returns a non-empty string.
    EXPECT_FALSE(testing_support::SaveScreenshot(window.bar, "statusbar").isEmpty());
}

// Mirrors AddPanel's arguments after the style. autosize is 0 for a fixed panel, 1 for a spring,
// and 2 for a panel sized by its contents.
struct PanelRow {
    int minWidth;
    int width;
    int autosize;
    QString text;
};

struct LayoutCase {
    const char* name;
    int barWidth;
    bool sizeGrip;
    std::vector<PanelRow> panels;
    std::vector<int> rights;  // -1: the text's width decides, checked separately
};

class StatusbarLayout : public testing::TestWithParam<LayoutCase> {};

// The form is never shown and no events are processed, so the expected edges must already be laid
// out when AddPanel returns.
TEST_P(StatusbarLayout, GivesTheRightEdges) {
    QWidget form;
    form.resize(GetParam().barWidth, 200);
    Statusbar bar(&form);
    bar.Initialize(GetParam().sizeGrip);
    for (const PanelRow& p : GetParam().panels) bar.AddPanel(0, p.minWidth, p.width, p.autosize, p.text);
    std::vector<int> rights;
    for (int i = 1; i <= bar.PanelCount(); ++i) rights.push_back(Right(bar, i));
    EXPECT_EQ(rights, GetParam().rights);
}

// Worked edges: two springs in 301 give 150, and the last one takes the rest, 301. Fixed 120 then
// a spring ends at 400, or at 380 when the size grip takes 20. A fixed width of 50 under a minimum
// of 100 becomes 100. Two fixed panels of 100 in 150 stop at 150. A lone spring in a bar of 50
// ends at 50 despite its minimum. spring, spring, fixed in 301: the fixed panel takes 100, and the
// springs split 201 as 100 and 201. A spring before a fixed 120 ends at 280.
INSTANTIATE_TEST_SUITE_P(
    Table, StatusbarLayout,
    testing::Values(
        LayoutCase{"one_spring_narrower_than_its_minimum", 50, false, {{100, 0, 1, ""}}, {50}},
        LayoutCase{"two_springs_share_equally", 301, false, {{10, 0, 1, ""}, {10, 0, 1, ""}}, {150, 301}},
        LayoutCase{"fixed_then_spring", 400, false, {{50, 120, 0, ""}, {10, 0, 1, ""}}, {120, 400}},
        LayoutCase{"size_grip_takes_20", 400, true, {{50, 120, 0, ""}, {10, 0, 1, ""}}, {120, 380}},
        LayoutCase{"fixed_width_is_at_least_the_minimum", 400, false, {{100, 50, 0, ""}}, {100}},
        LayoutCase{"edges_stop_at_the_available_width", 150, false, {{100, 100, 0, ""}, {100, 100, 0, ""}}, {100, 150}},
        LayoutCase{"contents_panel_below_its_minimum", 400, false, {{60, 0, 2, ""}, {10, 0, 1, ""}}, {60, 400}},
        // The last spring panel takes the remainder of the shares even when a panel follows it.
        LayoutCase{
            "spring_spring_fixed", 301, false, {{10, 0, 1, ""}, {10, 0, 1, ""}, {50, 100, 0, ""}}, {100, 201, 301}},
        LayoutCase{"spring_then_fixed", 400, false, {{10, 0, 1, ""}, {50, 120, 0, ""}}, {280, 400}}),
    testing_support::CaseName());

// A contents panel is as wide as its text's advance plus 8. It starts at 0, so its right edge
// equals that width.
TEST(StatusbarLayout, AContentsPanelFollowsItsText) {
    QWidget form;
    form.resize(600, 200);
    Statusbar bar(&form);
    bar.Initialize();
    bar.AddPanel(0, 10, 0, Statusbar::AutosizeContents, "Processing ..");
    bar.AddPanel(0, 10, 0, Statusbar::AutosizeSpring);
    const QFontMetrics metrics(bar.font());
    EXPECT_EQ(Right(bar, 1), 8 + metrics.horizontalAdvance("Processing .."));
    // Changing the text resizes the panel to the new text's width.
    bar.setPanelText(1, "A much longer text than before");
    EXPECT_EQ(bar.PanelWidth(1), 8 + metrics.horizontalAdvance("A much longer text than before"));
    // The icon list has to be set up before AddIcon; the first icon gets index 0.
    ASSERT_TRUE(bar.InitializeIconList(16, 16));
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    const int index = bar.AddIcon(QIcon(icon));
    EXPECT_EQ(index, 0);
    bar.setPanelIconIndex(1, index);
    EXPECT_EQ(bar.PanelIconIndex(1), 0);
    // With an icon, the panel is 20 wider than with text alone.
    EXPECT_EQ(bar.PanelWidth(1), 28 + metrics.horizontalAdvance("A much longer text than before"));
    // Index 7 is past the one icon in the list, so the panel reads back -1.
    bar.setPanelIconIndex(1, 7);
    EXPECT_EQ(bar.PanelIconIndex(1), -1);
}

TEST(StatusbarPanels, KeepTheirSettings) {
    Window window;
    Statusbar& bar = *window.bar;
    // Width 50 is below the minimum of 100, so the panel starts at 100.
    bar.AddPanel(Statusbar::StyleRaised, 100, 50, 0, "second", "tip");
    EXPECT_EQ(bar.PanelWidth(2), 100);
    bar.setPanelWidth(2, 90);  // not above the minimum: ignored
    EXPECT_EQ(bar.PanelWidth(2), 100);
    bar.setPanelWidth(2, 150);
    EXPECT_EQ(bar.PanelWidth(2), 150);
    // A negative minimum is read back as 0.
    bar.setPanelMinWidth(2, -5);
    EXPECT_EQ(bar.PanelMinWidth(2), 0);
    EXPECT_EQ(bar.PanelStyle(2), Statusbar::StyleRaised);
    EXPECT_EQ(bar.PanelTipText(2), "tip");
    bar.setSizeGrip(true);
    EXPECT_TRUE(bar.SizeGrip());
    EXPECT_EQ(bar.PanelText(2), "second");
    EXPECT_EQ(bar.PanelCount(), 2);
}

TEST(StatusbarEvents, ClicksNameThePanelAndTheButton) {
    Window window;
    Statusbar& bar = *window.bar;
    bar.AddPanel(0, 100, 100, 0, "second");
    QStringList events;
    // The signals carry the panel number from 1 and a button number; the expectations show left as
    // 1 and right as 2.
    QObject::connect(&bar, &Statusbar::PanelClick,
                     [&](int panel, int button) { events << QString("click %1 %2").arg(panel).arg(button); });
    QObject::connect(&bar, &Statusbar::PanelDblClick,
                     [&](int panel, int button) { events << QString("double %1 %2").arg(panel).arg(button); });
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 5));
    // The second panel is a fixed 100 at the right end, so 10 pixels from the bar's right edge
    // lands in it.
    QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(bar.width() - 10, 5));
    // The double click adds only a "double" entry, with no extra click entry.
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(events, (QStringList{"click 1 1", "click 2 2", "double 1 1"}));
    // A disabled bar emits nothing, so the count stays at 3.
    bar.setEnabled(false);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(events.size(), 3);
}

TEST(StatusbarEvents, TipsShowOnlyWhenAskedFor) {
    // The second argument of Initialize turns tips on or off; both settings are checked on fresh
    // widgets.
    for (const bool tips : {true, false}) {
        QWidget form;
        form.resize(300, 100);
        Statusbar bar(&form);
        bar.Initialize(false, tips);
        bar.AddPanel(0, 100, 0, 1, "Ready", "The program's state");
        form.show();
        QApplication::processEvents();
        // Any tip left from an earlier round is hidden and waited out (up to 2000 ms), so it
        // cannot pass for this round's tip.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        // A tool-tip help event is sent straight to the bar at (10, 5), inside panel 1.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 5), bar.mapToGlobal(QPoint(10, 5)));
        QApplication::sendEvent(&bar, &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), tips ? "The program's state" : "");
    }
}

// Font() keeps the size that was asked for (8.25), while the widget's font is rounded to whole
// points (8). The bar's height becomes the font's line height plus 8, and the bar stays docked
// after growing.
TEST(StatusbarFont, IsRoundedToWholePointsAndSetsTheHeight) {
    Window window;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    window.bar->setFont(font);
    EXPECT_EQ(window.bar->Font().pointSizeF(), 8.25);
    EXPECT_EQ(window.bar->font().pointSize(), 8);
    font.setPointSizeF(20);
    font.setBold(true);
    window.bar->setFont(font);
    EXPECT_EQ(window.bar->height(), QFontMetrics(window.bar->font()).height() + 8);
    EXPECT_EQ(window.bar->font().weight(), QFont::Bold);
    EXPECT_EQ(window.bar->y() + window.bar->height(), window.form.height());
}

}  // namespace
