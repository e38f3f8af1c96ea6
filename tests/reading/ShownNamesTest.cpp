// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ShownNames.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Brackets the texts it holds, with its context's initial: "N[Graphics score]" for a name,
// "V[Passed]" for a value; any other text it does not know, as a translation file does. Texts of
// the patterns keep their placeholders, so the pieces put into them show how each was taken.
class BracketTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "ReadMessages") == 0) {
            const QString text = QString::fromUtf8(source);
            // A translation may put the pieces in another order.
            if (text == QLatin1String("%1 is not well-formed: %2")) return QStringLiteral("M[%2 / %1]");
            return Messages.contains(text) ? QStringLiteral("M[") + text + u']' : QString();
        }
        const bool value = qstrcmp(context, "ShownValues") == 0;
        const QString text = QString::fromUtf8(source);
        if (!(value ? Values : Names).contains(text)) return {};
        return (value ? QStringLiteral("V[") : QStringLiteral("N[")) + text + u']';
    }
    bool isEmpty() const override { return false; }

    const QStringList Names = {QStringLiteral("Graphics score"), QStringLiteral("%1 - loop %2"),
                               QStringLiteral("%1 score"),       QStringLiteral("%1 time"),
                               QStringLiteral("Card %1: %2"),    QStringLiteral("Driver date"),
                               QStringLiteral("Monitoring: %1"), QStringLiteral("Loop %1"),
                               QStringLiteral("Failed"),         QStringLiteral("Highest clock, %n thread(s)")};
    const QStringList Values = {QStringLiteral("%n core(s), %1"),   QStringLiteral("%n thread(s)"),
                                QStringLiteral("Failed (code %1)"), QStringLiteral("%1, pass %2: code %3"),
                                QStringLiteral("%1: code %2"),      QStringLiteral("The run"),
                                QStringLiteral("Passed"),           QStringLiteral("Failed")};
    const QStringList Messages = {QStringLiteral("The archive is damaged: %1: %2."),
                                  QStringLiteral("Read as a %1 result file, as what it holds says; its name says %2."),
                                  QStringLiteral("current 3DMark"),
                                  QStringLiteral("no kind"),
                                  QStringLiteral("no system information shown"),
                                  QStringLiteral("%1 has no attribute \"%2\"."),
                                  QStringLiteral("The element %1")};
};

struct Case {
    const char* english;
    bool value;
    const char* shown;  // under the bracketing translator
};

const Case Cases[] = {
    {"Graphics score", false, "N[Graphics score]"},
    {"Time Spy - loop 3", false, "N[Time Spy - loop 3]"},
    // A benchmark's, a test's or a file's own name stays.
    {"Time Spy", false, "Time Spy"},
    {"NVIDIA GeForce RTX 4070", false, "NVIDIA GeForce RTX 4070"},
    // A CPU Profile test's name stays; the word after it is the program's.
    {"8 threads score", false, "N[8 threads score]"},
    {"Max threads time", false, "N[Max threads time]"},
    // A card's line: the number kept, the line's own name translated in turn.
    {"Card 2: Driver date", false, "N[Card 2: N[Driver date]]"},
    {"Monitoring: Loop 4", false, "N[Monitoring: N[Loop 4]]"},
    // Counts choose a plural form: %n filled from the number.
    {"Highest clock, 4 threads", false, "N[Highest clock, 4 thread(s)]"},
    {"8 cores, 16 threads", true, "V[8 core(s), V[16 thread(s)]]"},
    {"Failed (code 7)", true, "V[Failed (code 7)]"},
    {"Graphics test 2, pass 3: code 12", true, "V[Graphics test 2, pass 3: code 12]"},
    {"The run: code 5", true, "V[V[The run]: code 5]"},
    {"Passed", true, "V[Passed]"},
};

TEST(ShownNames, NamesAndValuesMadeHereAreLookedUpWholeOrByTheirPattern) {
    BracketTranslator brackets;
    QCoreApplication::installTranslator(&brackets);
    for (const Case& c : Cases) {
        const QString english = QString::fromUtf8(c.english);
        EXPECT_EQ(c.value ? ShownNames::Value(english) : ShownNames::Name(english), QString::fromUtf8(c.shown))
            << c.english;
    }
    QCoreApplication::removeTranslator(&brackets);
}

TEST(ShownNames, WithoutATranslationEveryTextComesBackAsItIs) {
    // What the files and the command line write: English, whatever the patterns took apart.
    for (const Case& c : Cases) {
        const QString english = QString::fromUtf8(c.english);
        EXPECT_EQ(c.value ? ShownNames::Value(english) : ShownNames::Name(english), english) << c.english;
    }
    for (const char* other : {"NVIDIA GeForce RTX 4070", "HDR/SM3.0 Score", "", "Read Rate"})
        EXPECT_EQ(ShownNames::Name(QString::fromUtf8(other)), QString::fromUtf8(other));
}

// What reading told: each line by its form, the pieces in it looked up in turn and put where the
// translation has them; a line of no known form, or one not translated, as it stands.
TEST(ShownNames, MessagesOfReadingAreLookedUpALineAtATime) {
    BracketTranslator brackets;
    QCoreApplication::installTranslator(&brackets);
    const std::pair<const char*, const char*> cases[] = {
        {"The archive is damaged: Result.xml: CRC error.", "M[The archive is damaged: Result.xml: CRC error.]"},
        {"Read as a current 3DMark result file, as what it holds says; its name says no kind.",
         "M[Read as a M[current 3DMark] result file, as what it holds says; its name says M[no kind].]"},
        {"SI.xml is not well-formed: no system information shown", "M[M[no system information shown] / SI.xml]"},
        {"The element Result has no attribute \"unit\".", "M[M[The element Result] has no attribute \"unit\".]"},
        {"Unable to open a.3dr\nThe archive is damaged: SI.xml: Zlib error.",
         "Unable to open a.3dr\nM[The archive is damaged: SI.xml: Zlib error.]"},
        {"The file is not a ZIP archive.", "The file is not a ZIP archive."},
        // Reasons on one line, as the compare window and the library have them: a sentence at a time.
        {"The archive is damaged: SI.xml: CRC error. The element Result has no attribute \"unit\".",
         "M[The archive is damaged: SI.xml: CRC error.] M[M[The element Result] has no attribute \"unit\".]"},
    };
    for (const auto& [english, shown] : cases)
        EXPECT_EQ(ShownNames::Message(QString::fromUtf8(english)), QString::fromUtf8(shown)) << english;
    QCoreApplication::removeTranslator(&brackets);
    EXPECT_EQ(ShownNames::Message(QString::fromUtf8(cases[1].first)), QString::fromUtf8(cases[1].first));
}

TEST(ShownNames, ANameIsNeverReadAsAValueNorAValueAsAName) {
    BracketTranslator brackets;
    QCoreApplication::installTranslator(&brackets);
    // "Failed" is both the run setting's name and a test's value; a name of a file's own passes.
    EXPECT_EQ(ShownNames::Name(QStringLiteral("Failed")), QStringLiteral("N[Failed]"));
    EXPECT_EQ(ShownNames::Value(QStringLiteral("Failed")), QStringLiteral("V[Failed]"));
    EXPECT_EQ(ShownNames::Name(QStringLiteral("Failed (code 7)")), QStringLiteral("Failed (code 7)"));
    EXPECT_EQ(ShownNames::Value(QStringLiteral("Driver date")), QStringLiteral("Driver date"));
    QCoreApplication::removeTranslator(&brackets);
}

}  // namespace
