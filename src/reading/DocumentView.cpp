// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/DocumentView.h"
#include "reading/NumberReading.h"

// QT_TRANSLATE_NOOP only marks the English literal for translation and yields it unchanged. The
// final "" is reached only for a value outside the seven enumerators.
const char* SummaryCaptionText(SummaryLine line) {
    switch (line) {
        case SummaryLine::Model: return QT_TRANSLATE_NOOP("DocumentView", "System Model");
        case SummaryLine::Processor: return QT_TRANSLATE_NOOP("DocumentView", "Processor");
        case SummaryLine::Memory: return QT_TRANSLATE_NOOP("DocumentView", "Physical Memory");
        case SummaryLine::Graphic: return QT_TRANSLATE_NOOP("DocumentView", "Graphic");
        case SummaryLine::VRAM: return QT_TRANSLATE_NOOP("DocumentView", "Video Memory");
        case SummaryLine::OS: return QT_TRANSLATE_NOOP("DocumentView", "Operating System");
        case SummaryLine::App: return QT_TRANSLATE_NOOP("DocumentView", "Application");
    }
    return "";
}

// The English caption as Latin-1, untranslated. A window translates SummaryCaptionText itself.
QString SummaryCaption(SummaryLine line) { return QString::fromLatin1(SummaryCaptionText(line)); }

qsizetype ShownRowIndent(RowKind kind) { return kind == RowKind::Result ? 3 : 0; }

QString ShownRowText(RowKind kind, const QString& name) {
    const qsizetype indent = ShownRowIndent(kind);
    // A Result row named "Score" becomes "   Score". Group rows are returned unchanged.
    return indent > 0 ? QString(indent, u' ') + name : name;
}

// Only leading ASCII letters count as a preset. "P12018" gives letters = 1 and "12018" reads as a
// number, so the result is {"12018", "P"}. "Px" fails ReadPlain. "12018" has no letters and "Pass"
// is all letters. In each of these cases the whole text is kept as the number and the preset is
// empty.
PresetValue SplitPreset(const QString& plain) {
    qsizetype letters = 0;
    while (letters < plain.size() && plain.at(letters).isLetter() && plain.at(letters).unicode() < 128) ++letters;
    if (letters == 0 || letters == plain.size()) return {plain, {}};
    return NumberReading::ReadPlain(plain.mid(letters)) ? PresetValue{plain.mid(letters), plain.left(letters)}
                                                        : PresetValue{plain, {}};
}

// The returned view points into scratch, so it stays valid only while scratch lives and is not
// reassigned.
QByteArrayView ShownDocument::rowUtf8(int row, RowText text, QByteArray& scratch) const {
    scratch = (text == RowText::Name    ? rowName(row)
               : text == RowText::Plain ? rowValue(row)
                                        : rowCell(row, text))
                  .toUtf8();
    return scratch;
}

QByteArrayView ShownDocument::shownUtf8(int row, RowText text, QByteArray& scratch) const {
    scratch = shownText(row, text).toUtf8();
    return scratch;
}

// A function-local static gives a reference that stays valid after the call returns.
const SystemDetailList& ShownDocument::details() const {
    static const SystemDetailList none;
    return none;
}
