// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultDocuments.h"
#include "TestSupport.h"
#include "reading/ReadError.h"
#include "reading/XmlDom.h"
#include "reading/XmlEvents.h"

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

using testing_support::WriteFile;

namespace {

// One row of the encoding table: name labels the generated test, and bytes is the whole input
// handed to LoadBytes, with any byte order mark and declaration included.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
};

// Starts with the FE FF mark and writes each QChar high byte first, so 'A' (0x0041) becomes 00 41;
// a character outside the basic plane goes out as its two surrogate units, which is how the
// lone-surrogate test builds broken pairs.
QByteArray Utf16BE(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

// mid(2) drops the two-byte mark that resultgen::Utf16LE puts in front, as the padded file in the
// surrogate test also relies on, leaving the declaration as the only sign of the encoding.
QByteArray Utf16LENoBom(const QString& text) { return resultgen::Utf16LE(text).mid(2); }

// Two non-ASCII characters whose bytes differ in every encoding below, so a wrong decoding shows
// up as a wrong Text() rather than a failed load.
const QString Body = QStringLiteral("<Family>Caf\u00E9 \u20AC</Family>");

class Encodings : public testing::TestWithParam<EncodingCase> {};

// Every row must load and give exactly the same two characters, whatever bytes carried them.
TEST_P(Encodings, AreReadByTheirDeclaration) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(GetParam().bytes));
    EXPECT_EQ(document.SelectSingleNode("Family").Text(), QStringLiteral("Caf\u00E9 \u20AC"));
}

// UTF-8 with and without a mark, UTF-16 in both byte orders, UTF-16LE without a mark, and
// windows-1252 under two spellings of its name; the last row also puts a tab, CR LF and single
// quotes around the '=' of the declaration.
INSTANTIATE_TEST_SUITE_P(
    Table, Encodings,
    testing::Values(
        EncodingCase{"utf8_without_declaration", Body.toUtf8()},
        EncodingCase{"utf8_with_bom", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Body.toUtf8()},
        EncodingCase{"utf16le_with_bom", resultgen::Utf16LE("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + Body)},
        EncodingCase{"utf16be_with_bom", Utf16BE("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + Body)},
        EncodingCase{"utf16le_without_bom", Utf16LENoBom("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + Body)},
        EncodingCase{"windows1252", QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
                                               "<Family>Caf\xE9 \x80</Family>")},
        EncodingCase{"cp1252_in_capitals", QByteArray("<?xml version='1.0' encoding='CP1252'?>"
                                                      "<Family>Caf\xE9 \x80</Family>")},
        EncodingCase{"blanks_around_the_equals_sign", QByteArray("<?xml version=\"1.0\" encoding \t=\r\n 'cp1252'?>"
                                                                 "<Family>Caf\xE9 \x80</Family>")}),
    testing_support::CaseName());

// Files are read a slice at a time: characters that straddle two slices come out whole.
TEST(XmlDocument, ReadsLargeFilesInAnyEncodingASliceAtATime) {
    // Body is 23 characters and 26 UTF-8 bytes, so 20000 copies make about 520000 bytes, several
    // 64 KiB slices; since 26 does not divide 65536, some slice ends fall inside a multi-byte
    // character.
    QString xml = QStringLiteral("<r>");
    for (int i = 0; i < 20000; ++i) xml += Body;
    xml += QStringLiteral("</r>");
    const QByteArray utf8 = xml.toUtf8();
    // The windows-1252 file swaps the UTF-8 bytes of the two characters for single bytes, so each
    // of the four files has a different length and its slice ends fall at different characters.
    const QByteArray files[] = {
        utf8,
        resultgen::Utf16LE(xml),
        Utf16BE(xml),
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" +
            QByteArray(utf8).replace("\xC3\xA9", "\xE9").replace("\xE2\x82\xAC", "\x80"),
    };
    // All four files are written to one path; WriteFile truncates, so each load sees only the
    // current bytes.
    QTemporaryDir dir;
    for (const QByteArray& bytes : files) {
        WriteFile(dir.filePath("large.xml"), bytes);
        XmlDocument document;
        // On failure the first 60 bytes in hex show which of the four files was refused.
        ASSERT_TRUE(document.Load(dir.filePath("large.xml"))) << bytes.left(60).toHex().toStdString();
        const std::vector<XmlNode> families = document.ElementsByName("Family");
        // The count catches an element lost or doubled at a slice end, and the text check catches
        // a character broken across two slices.
        ASSERT_EQ(families.size(), 20000u);
        for (const XmlNode& family : families) ASSERT_EQ(family.Text(), QStringLiteral("Caf\u00E9 \u20AC"));
    }
}

// 8-bit code pages the parser has no table of are read from a map of their bytes; encodings of
// several bytes to a character, and those that join two characters into one, are converted
// whole first. Either way the text is the same, and a byte the code page lacks is refused.
TEST(XmlDocument, ReadsEveryEncodingIconvKnowsByItsDeclaration) {
    // byteMap is the answer ReadsEightBitEncoding must give for the name, checked apart from
    // whether the document reads.
    struct Case {
        const char* encoding;
        QByteArray text;
        const char16_t* read;  // null: not well-formed
        bool byteMap;
    };
    // Three code pages read by byte map, an undefined byte that must refuse the document, one
    // encoding of several bytes per character, one that joins two characters, and a name no
    // converter knows.
    const Case cases[] = {
        {"windows-1252", "Caf\xE9 \x80", u"Caf\u00E9 \u20AC", true},
        {"ISO-8859-2", "\xB1\xE6", u"\u0105\u0107", true},
        {"KOI8-R", "\xC1\xD2", u"\u0430\u0440", true},
        {"windows-1252", "a\x81", nullptr, true},     // no character at 0x81
        {"Shift_JIS", "\x82\xA0", u"\u3042", false},  // two bytes to a character
        {"CP1255", "\xF9\xD1", u"\uFB2A", false},     // a letter and its point joined
        {"x-no-such-encoding", "a", nullptr, false},
    };
    // SCOPED_TRACE names the encoding and the hex bytes, since every row shares the same
    // assertions.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.encoding) + " " + c.text.toHex().toStdString());
        EXPECT_EQ(XmlEvents::ReadsEightBitEncoding(c.encoding), c.byteMap);
        XmlDocument document;
        const QByteArray bytes =
            "<?xml version=\"1.0\" encoding=\"" + QByteArray(c.encoding) + "\"?><a>" + c.text + "</a>";
        // A row with no expected text must fail to load; ASSERT_EQ ends the test at the first row
        // that disagrees.
        ASSERT_EQ(document.LoadBytes(bytes), c.read != nullptr);
        if (c.read) {
            EXPECT_EQ(document.SelectSingleNode("a").Text(), QString::fromUtf16(c.read));
        }
    }
}

// Documents of a thread reuse the storage of those gone before: a new one holds nothing of theirs,
// and one alive beside it is untouched.
TEST(XmlDocument, ANewDocumentHoldsNothingOfTheOnesBefore) {
    // kept stays alive for the whole test, so any storage reused by later documents must leave its
    // nodes as they were.
    XmlDocument kept;
    ASSERT_TRUE(kept.LoadBytes("<kept a=\"1\"><x>one</x></kept>"));
    // Each gone document is destroyed at the end of its iteration; its names, including x shared
    // with the others, and its attribute b are what fresh must not see.
    for (int i = 0; i < 20; ++i) {
        XmlDocument gone;
        ASSERT_TRUE(gone.LoadBytes("<gone b=\"2\"><y>two</y><x>three</x></gone>"));
    }
    // Checked before any load: an unloaded document must already be empty, even of names that kept
    // still holds.
    XmlDocument fresh;
    EXPECT_TRUE(fresh.IsEmpty());
    for (const char* name : {"gone", "y", "x", "kept"}) EXPECT_TRUE(fresh.ElementsByName(name).empty()) << name;
    ASSERT_TRUE(fresh.LoadBytes("<fresh><x>four</x></fresh>"));
    EXPECT_EQ(fresh.ElementsByName("x").size(), 1u);
    EXPECT_EQ(fresh.SelectSingleNode("x").Text(), "four");
    // b belonged to gone's root; a root at reused storage must not carry it over.
    EXPECT_TRUE(fresh.SelectSingleNode("fresh").Attribute("b").IsNone());
    // Read last, after twenty documents came and went beside it.
    EXPECT_EQ(kept.SelectSingleNode("x").Text(), "one");
    EXPECT_EQ(kept.SelectSingleNode("kept").Attribute("a").Text(), "1");
}

TEST(XmlDocument, ReadsLatin1ByItsDeclaration) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Caf\xE9</a>"));
    EXPECT_EQ(document.SelectSingleNode("a").Text(), QStringLiteral("Caf\u00E9"));
}

// Crossed tags, no bytes, unfinished markup and an unknown encoding all end the same way: false,
// an empty document, no elements, and a ReadError only once the absent node's text is asked for.
TEST(XmlDocument, UnreadableInputGivesAnEmptyDocument) {
    QTemporaryDir dir;
    const QStringList inputs = {"<a><b></a>", "", "not xml at all <",
                                "<?xml version=\"1.0\" encoding=\"x-no-such-encoding\"?><a/>"};
    for (const QString& input : inputs) {
        XmlDocument document;
        EXPECT_FALSE(document.LoadBytes(input.toUtf8())) << input.toStdString();
        EXPECT_TRUE(document.IsEmpty());
        EXPECT_TRUE(document.ElementsByName("a").empty());
        EXPECT_THROW(document.SelectSingleNode("a").Text(), ReadError);
    }
    // A missing file goes through Load rather than LoadBytes and must end equally empty.
    XmlDocument missing;
    EXPECT_FALSE(missing.Load(dir.filePath("missing.xml")));
    EXPECT_TRUE(missing.IsEmpty());
}

// Only the blank text between the children is dropped: comment, instruction, a, b and the tail
// text make five children.
TEST(XmlDocument, KeepsCommentsAndInstructionsAndDropsBlankText) {
    XmlDocument document;
    ASSERT_TRUE(
        document.LoadBytes("<root>\n  <!-- note -->\n  <?app data?>\n  <a> one </a>\n  <b><![CDATA[ two ]]></b>\n"
                           "  tail text\n</root>"));
    const XmlNode root = document.SelectSingleNode("root");
    ASSERT_EQ(root.ChildCount(), 5);
    // The comment's text comes back without the blanks around it.
    EXPECT_EQ(root.ChildNode(0).Text(), "note");
    EXPECT_EQ(root.ChildNode(1).LocalName(), "app");
    EXPECT_EQ(root.ChildNode(2).LocalName(), "a");
    // The CDATA section gives b its text, " two " trimmed to "two".
    EXPECT_EQ(root.ChildNode(3).Text(), "two");
    EXPECT_EQ(root.ChildNode(4).Text(), "tail text");
    // A text node has no name, so its LocalName is empty.
    EXPECT_EQ(root.ChildNode(4).LocalName(), "");
    // An index past the last child gives a none node here instead of throwing; only using that
    // node throws.
    EXPECT_TRUE(root.ChildNode(5).IsNone());
    EXPECT_EQ(root.ChildNodes().size(), 5u);
}

TEST(XmlDocument, TextJoinsCharacterDataOfDescendants) {
    XmlDocument document;
    // Text, element and CDATA content join in document order, the comment adds nothing, and the
    // outer blanks go: "  x" + "y" + "z" + "w" gives "xyzw".
    ASSERT_TRUE(document.LoadBytes("<a>  x<b>y<c>z</c></b><![CDATA[w]]><!--not-->  </a>"));
    EXPECT_EQ(document.SelectSingleNode("a").Text(), "xyzw");
}

TEST(XmlDocument, NamesCompareExactlyAndLocalNamesDropThePrefix) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes("<r xmlns:p=\"urn:x\"><p:Result/><Result/><result/><Result><x/></Result></r>"));
    // The full name is compared case by case: "Result" matches the two unprefixed Result elements,
    // never result or p:Result.
    EXPECT_EQ(document.ElementsByName("Result").size(), 2u);
    const std::vector<XmlNode> prefixed = document.ElementsByName("p:Result");
    ASSERT_EQ(prefixed.size(), 1u);
    EXPECT_EQ(prefixed[0].Name(), "p:Result");
    EXPECT_EQ(prefixed[0].LocalName(), "Result");
    EXPECT_EQ(prefixed[0].Parent().LocalName(), "r");
    // The second unprefixed Result is the one with child x.
    EXPECT_EQ(document.ElementsByName("Result")[1].ChildCount(), 1);
}

TEST(XmlDocument, ElementsComeInDocumentOrderAtAnyDepth) {
    XmlDocument document;
    // Outer R elements come before those nested in them, so n runs 1 to 4; SelectSingleNode
    // answers the first of that order.
    ASSERT_TRUE(document.LoadBytes("<r><R n='1'><R n='2'/></R><x><y><R n='3'/></y></x><R n='4'/></r>"));
    QStringList order;
    for (const XmlNode& node : document.ElementsByName("R")) order << node.Attribute("n").Text();
    EXPECT_EQ(order, (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(document.SelectSingleNode("R").Attribute("n").Text(), "1");
}

TEST(XmlDocument, MissingNodesThrowWithADescription) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes("<Result><Name>x</Name></Result>"));
    const XmlNode result = document.SelectSingleNode("Result");
    try {
        // Index 3 asks for a fourth child, hence "fewer than 4" in the message.
        result.ChildNode(3).Text();
        FAIL() << "no error";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.description(), "The element Result has fewer than 4 child nodes.");
    }
    try {
        result.Attribute("unit").Text();
        FAIL() << "no error";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.description(), "The element Result has no attribute \"unit\".");
    }
    // A missing attribute is a none node; only its Text() throws.
    EXPECT_TRUE(result.Attribute("unit").IsNone());
    // On a none node ChildNode throws at once, unlike an out-of-range index on a real element.
    EXPECT_THROW(document.SelectSingleNode("Motherboard_Info").ChildNode(1), ReadError);
    // A default-constructed node has no parent to give.
    EXPECT_THROW(XmlNode().Parent(), ReadError);
}

TEST(XmlDocument, ExpandsInternalEntitiesAndLoadsNothingFromOutside) {
    QTemporaryDir dir;
    // A real file holds the text an external entity would bring in, so reading it would show in c.
    const QString secret = dir.filePath("secret.txt");
    WriteFile(secret, "SECRET");
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\n"
        "<!-- before -->\n"
        "<!DOCTYPE a [\n"
        "  <!-- inside the DTD -->\n"
        "  <!ENTITY inner \"EXPANDED <e>in</e>\">\n"
        "  <!ENTITY outer SYSTEM \"file://" +
        secret.toUtf8() +
        "\">\n"
        "  <!ATTLIST b unit CDATA \"MB\" kind NMTOKEN \"  plain  \">\n"
        "]>\n"
        "<a><b>&inner;</b><b unit='GB'/><c>&outer;</c><d>&lt;&#65;&gt;</d>"
        "<?app data?><![CDATA[ raw ]]>\n  </a>";
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(xml));
    // The entity's markup becomes real nodes: e is a child of b, and b's text joins "EXPANDED "
    // and "in".
    EXPECT_EQ(document.SelectSingleNode("b").Text(), "EXPANDED in");
    EXPECT_EQ(document.SelectSingleNode("e").Parent().Name(), "b");
    const std::vector<XmlNode> b = document.ElementsByName("b");
    ASSERT_EQ(b.size(), 2u);
    // Default attributes apply where none is written, normalised by their declared type.
    EXPECT_EQ(b[0].Attribute("unit").Text(), "MB");
    // The NMTOKEN default "  plain  " loses its outer blanks; the CDATA default MB is kept as
    // written.
    EXPECT_EQ(b[0].Attribute("kind").Text(), "plain");
    EXPECT_EQ(b[1].Attribute("unit").Text(), "GB");
    // The external entity is never read.
    EXPECT_EQ(document.SelectSingleNode("c").Text(), "");
    // The predefined entities and the character reference &#65; give "<A>".
    EXPECT_EQ(document.SelectSingleNode("d").Text(), "<A>");
    // The comment before the DTD is a node of the document; the one inside the DTD is not.
    EXPECT_EQ(document.Root().ChildNode(0).Text(), "before");
    EXPECT_EQ(document.Root().ChildNode(1).Name(), "a");
    const XmlNode a = document.SelectSingleNode("a");
    // b, b, c, d, the instruction and the CDATA section: the trailing blank text is dropped.
    ASSERT_EQ(a.ChildCount(), 6);
    EXPECT_EQ(a.ChildNode(4).Name(), "app");
    // An instruction's name is its target and its text the data after it.
    EXPECT_EQ(a.ChildNode(4).Text(), "data");
    EXPECT_EQ(a.ChildNode(5).Text(), "raw");
}

// getrusage reports the peak resident size, in kilobytes on Linux; it only ever grows, so a
// difference measures how far a test raised the peak.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct AmplificationCase {
    const char* name;
    QByteArray xml;
};
// Prints only the name, so gtest never writes megabytes of XML into a test name or failure
// message.
void PrintTo(const AmplificationCase& c, std::ostream* os) { *os << c.name; }

// Ten entities, each naming the one before ten times: lol9 expands to 10^9 copies of "lol", three
// billion characters from under a kilobyte of input.
QByteArray BillionLaughs() {
    QByteArray xml = "<!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i)
        xml += QStringLiteral("<!ENTITY lol%1 \"%2\">")
                   .arg(i)
                   .arg(QStringLiteral("&lol%1;").arg(i - 1).repeated(10))
                   .toUtf8();
    return xml + "]><lolz>&lol9;</lolz>";
}

QByteArray QuadraticBlowUp() {
    const QByteArray text(200000, 'a');
    // No nesting: 200000 uses of a 200000-character entity expand to 4 × 10^10 characters from
    // about 800 KB of input.
    return "<!DOCTYPE r [<!ENTITY a \"" + text + "\">]><r>" + QByteArray("&a;").repeated(200000) + "</r>";
}

// One large entity used a few times: each use is far below the ratio a billion laughs reaches.
QByteArray LargeEntityUsedOften() {
    // A 16 MiB entity (16 << 20) used 95 times expands to about 1.5 GiB, roughly 95 times the
    // input.
    return "<!DOCTYPE r [<!ENTITY a \"" + QByteArray(16 << 20, 'a') + "\">]><r>" + QByteArray("&a;").repeated(95) +
           "</r>";
}

class EntityAmplification : public testing::TestWithParam<AmplificationCase> {};

// Amplification must raise ReadError with its own message, never simply return false, and the
// document must stay empty.
TEST_P(EntityAmplification, IsAReadErrorOfItsOwnWithoutGrowingMemory) {
    const long before = PeakResidentKilobytes();
    XmlDocument document;
    try {
        document.LoadBytes(GetParam().xml);
        ADD_FAILURE() << "read without an error";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.description(),
                  "The document declares entities that expand far beyond the document's own size; it is not read.");
    }
    EXPECT_TRUE(document.IsEmpty());
    // Fully expanded these would be gigabytes; the input itself is at most 16 MB.
    EXPECT_LT(PeakResidentKilobytes() - before, 128 * 1024);
}

// The three inputs are built once, when the suite is instantiated.
INSTANTIATE_TEST_SUITE_P(Cases, EntityAmplification,
                         testing::Values(AmplificationCase{"billion_laughs", BillionLaughs()},
                                         AmplificationCase{"quadratic", QuadraticBlowUp()},
                                         AmplificationCase{"large_entity_used_often", LargeEntityUsedOften()}),
                         testing_support::CaseName());

TEST(XmlDocument, AByteOrderMarkThatContradictsTheDeclarationGivesAnEmptyDocument) {
    // A UTF-8 mark with an 8-bit declaration, and a UTF-16LE mark with a UTF-8 declaration; each
    // must refuse the document.
    const QByteArray cases[] = {
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?><a/>",
        resultgen::Utf16LE("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"),
    };
    for (const QByteArray& xml : cases) {
        XmlDocument document;
        EXPECT_FALSE(document.LoadBytes(xml)) << xml.toHex().toStdString();
        EXPECT_TRUE(document.IsEmpty());
    }
}

// A high surrogate must be followed by a low one; the parser alone would read a lone one as
// part of another character.
TEST(XmlDocument, ALoneSurrogateInUtf16MakesTheDocumentNotWellFormed) {
    // Together high and low form one character, U+1F600, which the well-formed row expects below;
    // the other rows have a lone high, a lone low, or a high followed by another high.
    const QChar high(0xD83D), low(0xDE00);
    struct Case {
        QString text;
        bool wellFormed;
    };
    const Case cases[] = {
        {QStringLiteral("<a>score ") + high + QStringLiteral("504</a>"), false},
        {QStringLiteral("<a>score ") + high + QStringLiteral("</a>"), false},
        {QStringLiteral("<a>score ") + low + QStringLiteral("504</a>"), false},
        {QStringLiteral("<a>score ") + high + high + low + QStringLiteral("</a>"), false},
        {QStringLiteral("<a>score ") + high + low + QStringLiteral("504</a>"), true},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Each row is read three ways: bytes in little-endian order, bytes in big-endian order,
        // and from a file.
        const QByteArray bytes = resultgen::Utf16LE(c.text);
        XmlDocument fromBytes;
        EXPECT_EQ(fromBytes.LoadBytes(bytes), c.wellFormed) << c.text.toStdString();
        XmlDocument bigEndian;
        EXPECT_EQ(bigEndian.LoadBytes(Utf16BE(c.text)), c.wellFormed) << c.text.toStdString();
        // From a file, with the pair split across the first piece the parser gets (64 KiB).
        const QByteArray padded = resultgen::Utf16LE(QStringLiteral("<r>") + QString(32768 - 4, u' ')) + bytes.mid(2) +
                                  resultgen::Utf16LE(QStringLiteral("</r>")).mid(2);
        // "<r>" and 32764 spaces are 32767 UTF-16 units, 65534 bytes, plus the two-byte mark:
        // 65536 bytes before the row's own text, whose mark mid(2) drops, as it does the closing
        // tag's.
        WriteFile(dir.filePath("SI.xml"), padded);
        XmlDocument fromFile;
        EXPECT_EQ(fromFile.Load(dir.filePath("SI.xml")), c.wellFormed) << c.text.toStdString();
        if (c.wellFormed) {
            // The pair must come out as one character followed by 504.
            EXPECT_EQ(fromFile.SelectSingleNode("a").Text(), QStringLiteral("score \U0001F600504"));
        }
    }
}

// A token longer than a piece (a comment, a start tag, an attribute, a name) is scanned again
// with every further piece; the pieces grow while none brings an event, so a token of any
// length costs a few pieces, not one per 64 KiB.
TEST(XmlEvents, ALongTokenIsHandedToTheParserInGrowingPieces) {
    // 8 MiB of 'x' as a comment, an attribute value, a name inside a start tag, and text.
    const QByteArray big(8 << 20, 'x');
    const QByteArray documents[] = {
        "<r><!--" + big + "--></r>",
        "<r a='" + big + "'/>",
        "<r" + big + "/>",
        "<r>" + big + "</r>",
    };
    for (const QByteArray& xml : documents) {
        int pieces = 0;
        std::size_t offset = 0;
        XmlTree tree;
        // As a file is read: as many bytes as the parser asks for.
        EXPECT_TRUE(XmlEvents::BuildTree(
            [&](std::size_t wanted, std::string_view& piece, bool&) {
                ++pieces;
                const std::size_t length = std::min(wanted, std::size_t(xml.size()) - offset);
                piece = std::string_view(xml.constData() + offset, length);
                offset += length;
                return true;
            },
            nullptr, tree));
        // Text goes by in events as it is read: 64 KiB pieces. A long token: about log2(8 MB / 64 KiB).
        if (xml.startsWith("<r>x")) {
            EXPECT_GT(pieces, 100);
        } else {
            EXPECT_LT(pieces, 20) << xml.left(8).toStdString();
        }
    }
}

TEST(XmlDocument, DeeplyNestedDocumentsDoNotExhaustTheStack) {
    // Each level adds "<e>" and "</e>", 7 bytes, so the input is about 1.4 MB, reserved at once.
    constexpr int Depth = 200000;
    QByteArray xml;
    xml.reserve(Depth * 7 + 16);
    for (int i = 0; i < Depth; ++i) xml += "<e>";
    xml += "deep";
    for (int i = 0; i < Depth; ++i) xml += "</e>";
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(xml));
    // Text must reach "deep" through all 200000 levels, and ElementsByName must find every level.
    EXPECT_EQ(document.SelectSingleNode("e").Text(), "deep");
    EXPECT_EQ(document.ElementsByName("e").size(), size_t(Depth));
}

}  // namespace

namespace {

// Out of memory is a read error with its own message, never an empty document. The document
// is read in a child process whose address space is limited.
TEST(XmlDocument, RunningOutOfMemoryIsAReadErrorOfItsOwn) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator ends the process when the address space runs out";
#endif
    // About 16 MiB of 4194304 empty elements; the file is written before the fork so the child
    // only has to read it.
    QTemporaryDir dir;
    const QString path = dir.filePath("Result.xml");
    WriteFile(path, "<r>" + QByteArray("<a/>").repeated(4 * 1024 * 1024) + "</r>");
    // Only the child lowers its limit; the parent survives to check the verdict.
    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{};
        // Keeps the hard limit as it is; only the soft limit is lowered below.
        getrlimit(RLIMIT_AS, &limit);
        // Some room above what the process holds now, far less than four million nodes need.
        std::FILE* status = std::fopen("/proc/self/statm", "r");
        unsigned long pages = 0;
        // The first field of statm is the process size in pages; exit code 3 means it could not be
        // read.
        if (!status || std::fscanf(status, "%lu", &pages) != 1) _exit(3);
        // Multiplying by 4096 takes pages to be 4 KiB.
        limit.rlim_cur = pages * 4096 + 96 * 1024 * 1024;
        setrlimit(RLIMIT_AS, &limit);
        XmlDocument document;
        try {
            document.Load(path);
        } catch (const ReadError& error) {
            // 0 only for this exact message, which names the file's base name; 4 for another
            // ReadError, 5 for any other exception.
            _exit(error.description() == "There is not enough memory to read Result.xml." ? 0 : 4);
        } catch (...) {
            _exit(5);
        }
        _exit(6);  // read without running out, or given back empty
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal fails here, before its exit code is looked at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

namespace {

TEST(XmlDocument, LoadsOnlyThePartsAskedFor) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SI.xml");
    WriteFile(path,
              "<SystemInfo><Big><Item>1</Item><Item>2</Item></Big>"
              "<Display><Wanted a='1'><Name>x</Name><Wanted>inner</Wanted></Wanted></Display>"
              "<Other><Name>y</Name></Other><Os><!--c--><Name>z</Name></Os></SystemInfo>");
    XmlDocument document;
    // Only subtrees rooted at Wanted or Os are kept; Big, Other and the SystemInfo root are not.
    ASSERT_TRUE(document.LoadParts(path, {"Wanted", "Os"}));
    EXPECT_TRUE(document.ElementsByName("Item").empty());
    EXPECT_TRUE(document.SelectSingleNode("SystemInfo").IsNone());
    const std::vector<XmlNode> names = document.ElementsByName("Name");
    ASSERT_EQ(names.size(), 2u);
    // y sits under Other and is not kept, so the two names are x, under the outer Wanted, and z,
    // under Os.
    EXPECT_EQ(names[0].Text(), "x");
    EXPECT_EQ(names[0].Parent().Name(), "Wanted");
    EXPECT_EQ(names[0].Parent().Attribute("a").Text(), "1");
    EXPECT_EQ(names[1].Parent().ChildCount(), 2);  // the comment and Name
    // The inner Wanted counts as well as the outer one that holds it.
    EXPECT_EQ(document.ElementsByName("Wanted").size(), 2u);
    // The rest is still checked.
    WriteFile(path, "<SystemInfo><Os><Name>z</Name></Os><Big>R&D</Big></SystemInfo>");
    // A bare '&' in Big, a part not asked for, still makes the file not well-formed; the same
    // document, loaded before, must then be empty.
    EXPECT_FALSE(document.LoadParts(path, {"Os"}));
    EXPECT_TRUE(document.IsEmpty());
}

}  // namespace
