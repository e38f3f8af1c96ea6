// SPDX-License-Identifier: GPL-3.0-or-later
// A row's texts in one block: every change keeps the other texts as they were.
#include "controls/listview/RowArena.h"
#include "controls/listview/RowTexts.h"

#include <QStringList>

#include <functional>

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// What a row holds, as one list: the text, the tag, then each cell.
QStringList Contents(const RowTexts& texts) {
    // Flattens the row into one list in a fixed order (text, tag, then each cell by index), so a
    // single list comparison catches any text that was lost, changed or shifted.
    QStringList all{texts.text().toString(), texts.tag().toString()};
    for (int i = 0; i < texts.cellCount(); ++i) all << texts.cell(i).toString();
    return all;
}

// Every case starts from this row: a text with leading spaces, a tag and three cells. Each
// expected list differs from it only where the change reaches.
RowTexts Row() {
    RowTexts texts;
    texts.assign(u"   Game test 1", u"1234.5", {u"1,234.5", u"FPS", u"OK"});
    return texts;
}

// One case: a change applied to a fresh Row, and the whole contents expected afterwards.
struct Change {
    const char* name;
    std::function<void(RowTexts&)> apply;
    QStringList expected;
};

class RowTextsChange : public testing::TestWithParam<Change> {};

// The row is built anew for each case, so no case sees another's changes.
TEST_P(RowTextsChange, KeepsTheOtherTexts) {
    RowTexts texts = Row();
    GetParam().apply(texts);
    EXPECT_EQ(Contents(texts), GetParam().expected);
}

// Worked edges: setCell(4) on three cells pads with an empty fourth cell before the fifth. A
// negative index is ignored. insertCell past the end appends exactly one empty cell and does not
// pad up to index 9. removeCell on a missing index changes nothing. setText from the row's own
// cell must keep that cell as it was.
INSTANTIATE_TEST_SUITE_P(
    Changes, RowTextsChange,
    testing::Values(
        Change{"nothing", [](RowTexts&) {}, {"   Game test 1", "1234.5", "1,234.5", "FPS", "OK"}},
        Change{"text", [](RowTexts& t) { t.setText(u"Renamed"); }, {"Renamed", "1234.5", "1,234.5", "FPS", "OK"}},
        Change{"tag_emptied", [](RowTexts& t) { t.setTag({}); }, {"   Game test 1", "", "1,234.5", "FPS", "OK"}},
        Change{"cell", [](RowTexts& t) { t.setCell(1, u"ms"); }, {"   Game test 1", "1234.5", "1,234.5", "ms", "OK"}},
        Change{"cell_past_the_end_adds_empty_ones",
               [](RowTexts& t) { t.setCell(4, u"x"); },
               {"   Game test 1", "1234.5", "1,234.5", "FPS", "OK", "", "x"}},
        Change{"negative_cell_ignored",
               [](RowTexts& t) { t.setCell(-1, u"x"); },
               {"   Game test 1", "1234.5", "1,234.5", "FPS", "OK"}},
        Change{"text_from_its_own_cell",
               [](RowTexts& t) { t.setText(t.cell(0)); },
               {"1,234.5", "1234.5", "1,234.5", "FPS", "OK"}},
        Change{"fewer_cells", [](RowTexts& t) { t.setCellCount(1); }, {"   Game test 1", "1234.5", "1,234.5"}},
        Change{"more_cells",
               [](RowTexts& t) { t.setCellCount(4); },
               {"   Game test 1", "1234.5", "1,234.5", "FPS", "OK", ""}},
        Change{"insert_first",
               [](RowTexts& t) { t.insertCell(0); },
               {"   Game test 1", "1234.5", "", "1,234.5", "FPS", "OK"}},
        Change{"insert_past_the_end",
               [](RowTexts& t) { t.insertCell(9); },
               {"   Game test 1", "1234.5", "1,234.5", "FPS", "OK", ""}},
        Change{"remove_middle", [](RowTexts& t) { t.removeCell(1); }, {"   Game test 1", "1234.5", "1,234.5", "OK"}},
        Change{"remove_missing",
               [](RowTexts& t) { t.removeCell(3); },
               {"   Game test 1", "1234.5", "1,234.5", "FPS", "OK"}},
        Change{"odd_lengths_and_surrogates",
               [](RowTexts& t) {
                   // assign replaces all texts at once, including an empty first cell. The
                   // expected list spells the same texts as UTF-8 bytes, so a match shows that
                   // non-ASCII texts of uneven lengths are stored back to back without damage.
                   t.assign(u"\U0001F600a", u"\u00e9", {u"", u"\u4e2d\u6587", u"z"});
               },
               {QString::fromUtf8("\xF0\x9F\x98\x80"
                                  "a"),
                QString::fromUtf8("\xC3\xA9"), "", QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"), "z"}}),
    testing_support::CaseName());

// An empty row answers every read with an empty text, even cell(0), which does not exist.
TEST(RowTexts, AnEmptyRowReadsEmptyAndCopiesAreIndependent) {
    RowTexts empty;
    EXPECT_TRUE(empty.text().isEmpty());
    EXPECT_TRUE(empty.tag().isEmpty());
    EXPECT_EQ(empty.cellCount(), 0);
    EXPECT_TRUE(empty.cell(0).isEmpty());
    // Inserting into a row with no cells gives exactly one empty cell.
    empty.insertCell(0);
    EXPECT_EQ(Contents(empty), QStringList({"", "", ""}));
    RowTexts named;
    named.setText(u"only a text");
    EXPECT_EQ(named.cellCount(), 0);
    // Index 5 is past the end of zero cells, so one empty cell is appended, as in
    // insert_past_the_end.
    named.insertCell(5);
    EXPECT_EQ(Contents(named), QStringList({"only a text", "", ""}));

    RowTexts original = Row();
    // The copy takes its own texts: changing it leaves the original's first cell alone.
    RowTexts copy = original;
    copy.setCell(0, u"changed");
    EXPECT_EQ(original.cell(0), u"1,234.5");
    EXPECT_EQ(copy.cell(0), u"changed");
    original = copy;
    EXPECT_EQ(Contents(original), Contents(copy));
    // Self-assignment must leave the contents as they were.
    original = original;
    EXPECT_EQ(Contents(original), Contents(copy));
}

// A block moved into an arena reads as before; changes and copies go to the heap, and the arena
// block is never freed on its own (the sanitizer build would report it).
TEST(RowTexts, ABlockInAnArenaReadsTheSameAndChangesOnTheHeap) {
    // The arena outlives the inner scope, so every row that points into it is destroyed before
    // Release.
    RowArena arena;
    {
        RowTexts texts = Row();
        texts.moveInto(arena);
        EXPECT_EQ(Contents(texts), Contents(Row()));
        // Copying an arena-backed row gives a row that keeps the old contents after the source
        // changes.
        RowTexts copy = texts;
        texts.setCell(1, u"ms");
        EXPECT_EQ(Contents(texts), QStringList({"   Game test 1", "1234.5", "1,234.5", "ms", "OK"}));
        EXPECT_EQ(Contents(copy), Contents(Row()));
        RowTexts second = Row();
        second.moveInto(arena);
        // Move construction from an arena-backed row keeps the contents readable in the new row.
        RowTexts taken = std::move(second);
        EXPECT_EQ(Contents(taken), Contents(Row()));
        // Move assignment over a row whose block came from the arena; the old block must not be
        // freed on its own.
        taken = std::move(copy);
        EXPECT_EQ(Contents(taken), Contents(Row()));
    }
    // Release runs only after every RowTexts of the inner scope is gone.
    arena.Release();
}

}  // namespace
