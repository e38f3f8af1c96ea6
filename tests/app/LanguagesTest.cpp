// SPDX-License-Identifier: GPL-3.0-or-later
// The language the viewer speaks: the one chosen in Options, else the first of the desktop's it
// knows, else English.
#include "app/Languages.h"

#include <gtest/gtest.h>

TEST(Languages, TheChoiceElseTheDesktopsFirstKnownLanguageElseEnglish) {
    const struct {
        const char* chosen;
        const char* desktop;  // a locale, whose languages the desktop lists
        const char* spoken;
    } cases[] = {
        {"", "de_DE", "de"},    {"", "de_AT", "de"},   {"", "fr_CA", "fr"}, {"", "es_MX", "es"}, {"", "zh_CN", "zh_CN"},
        {"", "zh_SG", "zh_CN"}, {"", "zh_TW", "en"},   {"", "ja_JP", "ja"}, {"", "ru_RU", "ru"}, {"", "pl_PL", "pl"},
        {"", "pt_BR", "pt_BR"}, {"", "pt_PT", "en"},   {"", "en_GB", "en"}, {"", "it_IT", "en"}, {"fr", "de_DE", "fr"},
        {"en", "ja_JP", "en"},  {"xx", "pl_PL", "pl"},  // a choice the program does not know: the desktop's
    };
    for (const auto& c : cases)
        EXPECT_EQ(Languages::Resolve(QString::fromLatin1(c.chosen), QLocale(QString::fromLatin1(c.desktop))),
                  QString::fromLatin1(c.spoken))
            << c.chosen << " / " << c.desktop;
    // Each language names itself in its own words.
    EXPECT_EQ(Languages::NativeName("de"), "Deutsch");
    EXPECT_EQ(Languages::NativeName("ja"), QString::fromUtf8("日本語"));
    EXPECT_EQ(Languages::NativeName("pt_BR"), QString::fromUtf8("Português (Brasil)"));
}
