// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "system/mFileDialog.h"

#include <gtest/gtest.h>

using namespace mFileDialog;

namespace {

// Alternates description and pattern, separated by '|'.
const QString OpenFilter =
    "All Supported Files (*.3dr;*.pcr)|*.3dr;*.pcr|3DMark Result Files (*.3dr)|*.3dr|"
    "PCMark Result Files (*.pcr)|*.pcr";

TEST(FileDialogText, ConvertsFiltersAndFindsTheDefaultExtension) {
    const QChar nul(0);
    // Each '|' becomes a NUL, and one more NUL closes the text.
    EXPECT_EQ(ConvertFilterText("Text Documents (*.txt)|*.txt"),
              QString("Text Documents (*.txt)") + nul + "*.txt" + nul);
    // The default extension comes from the first pattern, here "*.3dr" giving "3dr".
    EXPECT_EQ(GetDefaultExtension(ConvertFilterText(OpenFilter)), "3dr");
    EXPECT_EQ(GetDefaultExtension(ConvertFilterText("Text Documents (*.txt)|*.txt")), "txt");
    // A text without a dot gives its first three characters; "a.b" gives what follows the dot.
    EXPECT_EQ(GetDefaultExtension("abcdef"), "abc");
    EXPECT_EQ(GetDefaultExtension("a.b"), "b");
    // The whole extension of the newer files.
    EXPECT_EQ(GetDefaultExtension(ConvertFilterText("3DMark Result Files (*.3dmark-result)|*.3dmark-result")),
              "3dmark-result");
    // The whole extension comes back even with several hyphens in it, not a three-character cut.
    EXPECT_EQ(GetDefaultExtension(ConvertFilterText("3DMark 11 Result Files (*.3dmark-11-result)|*.3dmark-11-result")),
              "3dmark-11-result");
}

TEST(FileDialogText, MakeValidFileNameReplacesOnlyForbiddenCharacters) {
    // '/', ':' and '?' become '_', while '*' at 657 is left as it is.
    EXPECT_EQ(MakeValidFileName("a/b:c?d"), "a_b_c_d");
    EXPECT_EQ(MakeValidFileName("a\\b<c>d|e\"f"), "a_b_c_d_e_f");
    EXPECT_EQ(MakeValidFileName("run*1"), "run*1");
}

TEST(FileDialogs, AskThePromptServiceAndGiveItsAnswer) {
    testing_support::RecordingPrompts prompts;
    // Queues one answer; the second dialog finds the queue empty and reads as cancelled.
    prompts.dialogAnswers = {"/chosen/run1.3dr"};

    EXPECT_EQ(ShowOpenDialog(OpenFilter, "Open"), "/chosen/run1.3dr");
    EXPECT_EQ(ShowSaveDialog("Text Documents (*.txt)|*.txt", "run:1", "Export"), "");

    ASSERT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(prompts.dialogs[0].kind, Prompts::FileDialogRequest::Kind::Open);
    EXPECT_EQ(prompts.dialogs[0].title, "Open");
    EXPECT_EQ(prompts.dialogs[0].filter, OpenFilter);
    EXPECT_EQ(prompts.dialogs[0].defaultName, "");
    EXPECT_EQ(prompts.dialogs[0].defaultSuffix, "3dr");
    EXPECT_EQ(prompts.dialogs[1].kind, Prompts::FileDialogRequest::Kind::Save);
    // The suggested name "run:1" reaches the service with its colon replaced, and the save
    // dialog's suffix comes from its filter.
    EXPECT_EQ(prompts.dialogs[1].defaultName, "run_1");
    EXPECT_EQ(prompts.dialogs[1].defaultSuffix, "txt");
}

}  // namespace
