#include "ReadError.h"
#include "ResultDocuments.h"
#include "TestSupport.h"
#include "XmlDom.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using testing_support::WriteFile;

namespace {

struct EncodingCase {
    const char* name;
    QByteArray bytes;
};

QByteArray Utf16BE(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

QByteArray Utf16LENoBom(const QString& text) { return resultgen::Utf16LE(text).mid(2); }

const QString Body = QStringLiteral("<Family>Caf\u00E9 \u20AC</Family>");

class Encodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, AreReadByTheirDeclaration) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(GetParam().bytes));
    EXPECT_EQ(document.SelectSingleNode("Family").Text(), QStringLiteral("Caf\u00E9 \u20AC"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Encodings,
    testing::Values(
        EncodingCase{"utf8_without_declaration", Body.toUtf8()},
        EncodingCase{"utf8_with_bom", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Body.toUtf8()},
        EncodingCase{"utf16le_with_bom",
                     resultgen::Utf16LE("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + Body)},
        EncodingCase{"utf16be_with_bom", Utf16BE("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + Body)},
        EncodingCase{"utf16le_without_bom",
                     Utf16LENoBom("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + Body)},
        EncodingCase{"windows1252", QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
                                               "<Family>Caf\xE9 \x80</Family>")},
        EncodingCase{"cp1252_in_capitals", QByteArray("<?xml version='1.0' encoding='CP1252'?>"
                                                      "<Family>Caf\xE9 \x80</Family>")}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(XmlDocument, ReadsLatin1ByItsDeclaration) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Caf\xE9</a>"));
    EXPECT_EQ(document.SelectSingleNode("a").Text(), QStringLiteral("Caf\u00E9"));
}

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
    XmlDocument missing;
    EXPECT_FALSE(missing.Load(dir.filePath("missing.xml")));
    EXPECT_TRUE(missing.IsEmpty());
}

TEST(XmlDocument, KeepsCommentsAndInstructionsAndDropsBlankText) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(
        "<root>\n  <!-- note -->\n  <?app data?>\n  <a> one </a>\n  <b><![CDATA[ two ]]></b>\n"
        "  tail text\n</root>"));
    const XmlNode root = document.SelectSingleNode("root");
    ASSERT_EQ(root.ChildCount(), 5);
    EXPECT_EQ(root.ChildNode(0).Text(), "note");
    EXPECT_EQ(root.ChildNode(1).LocalName(), "app");
    EXPECT_EQ(root.ChildNode(2).LocalName(), "a");
    EXPECT_EQ(root.ChildNode(3).Text(), "two");
    EXPECT_EQ(root.ChildNode(4).Text(), "tail text");
    EXPECT_EQ(root.ChildNode(4).LocalName(), "");
    EXPECT_TRUE(root.ChildNode(5).IsNone());
    EXPECT_EQ(root.ChildNodes().size(), 5u);
}

TEST(XmlDocument, TextJoinsCharacterDataOfDescendants) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes("<a>  x<b>y<c>z</c></b><![CDATA[w]]><!--not-->  </a>"));
    EXPECT_EQ(document.SelectSingleNode("a").Text(), "xyzw");
}

TEST(XmlDocument, NamesCompareExactlyAndLocalNamesDropThePrefix) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(
        "<r xmlns:p=\"urn:x\"><p:Result/><Result/><result/><Result><x/></Result></r>"));
    EXPECT_EQ(document.ElementsByName("Result").size(), 2u);
    const std::vector<XmlNode> prefixed = document.ElementsByName("p:Result");
    ASSERT_EQ(prefixed.size(), 1u);
    EXPECT_EQ(prefixed[0].Name(), "p:Result");
    EXPECT_EQ(prefixed[0].LocalName(), "Result");
    EXPECT_EQ(prefixed[0].Parent().LocalName(), "r");
    EXPECT_EQ(document.ElementsByName("Result")[1].ChildCount(), 1);
}

TEST(XmlDocument, ElementsComeInDocumentOrderAtAnyDepth) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(
        "<r><R n='1'><R n='2'/></R><x><y><R n='3'/></y></x><R n='4'/></r>"));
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
    EXPECT_TRUE(result.Attribute("unit").IsNone());
    EXPECT_THROW(document.SelectSingleNode("Motherboard_Info").ChildNode(1), ReadError);
    EXPECT_THROW(XmlNode().Parent(), ReadError);
}

TEST(XmlDocument, ExpandsNoEntitiesAndLoadsNothingFromOutside) {
    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.txt");
    WriteFile(secret, "SECRET");
    const QByteArray xml = "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE a [\n"
                           "  <!ENTITY inner \"EXPANDED\">\n"
                           "  <!ENTITY outer SYSTEM \"file://" + secret.toUtf8() + "\">\n"
                           "]>\n"
                           "<a><b>&inner;</b><c>&outer;</c><d>&lt;&#65;&gt;</d></a>";
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(xml));
    // Unknown references stay as they are written; the built-in ones are character data.
    EXPECT_EQ(document.SelectSingleNode("b").Text(), "&inner;");
    EXPECT_EQ(document.SelectSingleNode("c").Text(), "&outer;");
    EXPECT_EQ(document.SelectSingleNode("d").Text(), "<A>");
}

TEST(XmlDocument, DeeplyNestedDocumentsDoNotExhaustTheStack) {
    constexpr int Depth = 200000;
    QByteArray xml;
    xml.reserve(Depth * 7 + 16);
    for (int i = 0; i < Depth; ++i) xml += "<e>";
    xml += "deep";
    for (int i = 0; i < Depth; ++i) xml += "</e>";
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(xml));
    EXPECT_EQ(document.SelectSingleNode("e").Text(), "deep");
    EXPECT_EQ(document.ElementsByName("e").size(), size_t(Depth));
}

}  // namespace
