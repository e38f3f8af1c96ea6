// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "reading/RunSettings.h"
#include "reading/XmlDom.h"

#include <gtest/gtest.h>

namespace {

// QLatin1String reads the bytes as Latin-1, so names and values given here must stay within that
// set.
QString Setting(const char* name, const char* value) {
    return QStringLiteral("<setting><name>%1</name><value>%2</value></setting>")
        .arg(QLatin1String(name), QLatin1String(value));
}

// A run record: the run's settings, then each workload with its own settings and results.
QString Record(const QString& run, const QList<std::pair<QString, QString>>& workloads = {}, const QString& info = {}) {
    // arg(info, sets, run) fills %1 with the application info, %2 with the workloads and %3 with
    // the run's own settings, which come after the sets.
    QString sets;
    for (const auto& [name, body] : workloads)
        sets += QStringLiteral("<workload><name>%1</name>%2</workload>").arg(name, body);
    return QStringLiteral(
               "<benchmark><application_info>%1</application_info><sets><set><workloads>%2"
               "</workloads></set></sets><settings>%3</settings></benchmark>")
        .arg(info, sets, run);
}

// Returns the value of the first line with that name, or "(none)" when RunSettings::Lines gives no
// such line. A failed load is reported, but the search still runs.
QString Line(const QString& record, const QString& name) {
    XmlDocument document;
    EXPECT_TRUE(document.LoadBytes(record.toUtf8()));
    for (const DetailLine& line : RunSettings::Lines(document))
        if (line.name == name) return line.value;
    return QStringLiteral("(none)");
}

struct SettingCase {
    const char* name;
    QString record;
    QString line;
    QString expected;  // "(none)": no such line
};
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class RunSettingLines : public testing::TestWithParam<SettingCase> {};

TEST_P(RunSettingLines, SayHowTheRunWasMade) {
    EXPECT_EQ(Line(GetParam().record, GetParam().line), GetParam().expected);
}

// Workload names. A setting under one of these wins over the run's, and lines name the test as
// "Graphics test 1" for Gt1 and "CPU test" for Cpu.
const QString Gt1 = QStringLiteral("TimeSpyGt1P");
const QString Cpu = QStringLiteral("TimeSpyCpuP");

// Preset letter X reads as Extreme, an unknown letter stays as it is, and C adds a custom settings
// line. A test's own resolution wins over the run's, and when tests differ the odd one is named in
// parentheses. A 0,0 resolution, loop off and four cards give no line. A loop count of -1 or 1e30
// reads "until stopped". Pass index 0 shows as pass 1, and only nonzero codes make a Failed line.
INSTANTIATE_TEST_SUITE_P(
    Table, RunSettingLines,
    testing::Values(
        SettingCase{"PresetByItsLetter", Record(Setting("preset", "X")), "Preset", "Extreme"},
        SettingCase{"AnUnknownPresetAsItIs", Record(Setting("preset", "Q")), "Preset", "Q"},
        SettingCase{"ThreeDMark11NamesItsPreset",
                    Record({}, {}, "<info><name>preset</name><value>performance</value></info>"), "Preset",
                    "Performance"},
        SettingCase{"ACustomRunSaysItsScoresDoNotCompare", Record(Setting("preset", "C")), "Custom settings",
                    "scores are not comparable with default runs"},
        SettingCase{"ATestsOwnSettingWins",
                    Record(Setting("rendering_resolution", "3840,2160"),
                           {{Gt1, "<settings>" + Setting("rendering_resolution", "2560,1440") + "</settings>"}}),
                    "Resolution", "2560 × 1440"},
        SettingCase{"TestsThatDifferAreNamed",
                    Record(Setting("rendering_resolution", "2560,1440"),
                           {{Gt1, "<settings/>"},
                            {"TimeSpyGt2P", "<settings/>"},
                            {Cpu, "<settings>" + Setting("rendering_resolution", "1920,1080") + "</settings>"}}),
                    "Resolution", "2560 × 1440 (CPU test: 1920 × 1080)"},
        SettingCase{"ResolutionFromTheScreensSize",
                    Record(Setting("screen_width", "1280") + Setting("screen_height", "720")), "Resolution",
                    "1280 × 720"},
        SettingCase{"AResolutionThatIsNoneIsLeftOut", Record(Setting("rendering_resolution", "0,0")), "Resolution",
                    "(none)"},
        SettingCase{"VsyncAsZeroOrOne", Record(Setting("enable_vertical_sync", "1")), "V-sync", "On"},
        SettingCase{"Borderless", Record(Setting("is_windowed", "false") + Setting("is_borderless", "true")), "Window",
                    "Borderless"},
        SettingCase{"WindowMode", Record(Setting("enable_window_mode", "true")), "Window", "Windowed"},
        SettingCase{"LoopsOnlyWhenLooping", Record(Setting("loop", "false") + Setting("loop_count", "20")), "Loops",
                    "(none)"},
        SettingCase{"LoopsWithoutACount", Record(Setting("loop", "true") + Setting("loop_count", "-1")), "Loops",
                    "until stopped"},
        SettingCase{"AnAbsurdLoopCountIsNoCount",
                    Record(Setting("is_looping_enabled", "true") + Setting("loop_count", "1e30")), "Loops",
                    "until stopped"},
        SettingCase{"TheDefaultFourCardsAreNoChoice", Record(Setting("max_gpu_count", "4")), "Graphics cards",
                    "(none)"},
        SettingCase{"TwoCards", Record(Setting("gpu_count", "2")), "Graphics cards", "2"},
        SettingCase{"ApiOnlyWhereNamed", Record(Setting("backend", "vulkan")), "Graphics API", "Vulkan"},
        SettingCase{"ThreadsOfACpuProfileTest",
                    Record({}, {{"CpuProfileUnlimitedThreadsP",
                                 "<settings>" + Setting("used_thread_count", "28") + "</settings>"}}),
                    "Threads, Max threads", "28"},
        SettingCase{"AFailedPassWithItsCode",
                    Record({}, {{Gt1, "<results><result pass_index=\"0\"><status code=\"3\"/></result></results>"},
                                {Cpu, "<results><result pass_index=\"0\"><status code=\"0\"/></result></results>"}}),
                    "Failed", "Graphics test 1, pass 1: code 3"},
        SettingCase{"NoFailureWhenEveryCodeIsZero",
                    Record({}, {{Gt1, "<results><result><status code=\"0\">OK</status></result></results>"}}), "Failed",
                    "(none)"},
        SettingCase{"ValidityIsNeverGuessed", Record({}), "Validity", "not recorded in the file"}),
    testing_support::CaseName());

// Paths, keys, identifiers and accounts are in every run record; none of them is ever a line.
TEST(RunSettings, NeverShowPathsKeysOrAccounts) {
    // Four settings holding a directory, a key, a password and an identifier sit next to a preset.
    // The preset makes at least one line, and no line's value may contain any of the four values.
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(Record(Setting("local_user_directory", "C:\\Users\\bob") +
                                          Setting("upgrade_key", "ABCD-1234") + Setting("server_password", "hunter2") +
                                          Setting("install_id", "0f0f") + Setting("preset", "P"))
                                       .toUtf8()));
    const std::vector<DetailLine> lines = RunSettings::Lines(document);
    // Without this, an empty result would pass the loop below with nothing checked.
    ASSERT_FALSE(lines.empty());
    for (const DetailLine& line : lines)
        for (const char* secret : {"bob", "ABCD", "hunter2", "0f0f"})
            EXPECT_FALSE(line.value.contains(QLatin1String(secret))) << line.name.toStdString();
}

}  // namespace
