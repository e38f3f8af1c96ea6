// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Document.h"

#include "reading/ShownNames.h"
#include "system/mFileObj.h"

// Empty when no file is open; otherwise mFileObj::GetFileName of the path as it was given.
QString Document::fileName() const { return isOpen() ? mFileObj::GetFileName(path) : QString(); }

QString Document::statusText() const { return isOpen() ? path : QStringLiteral("Ready"); }

// Takes the text ShownDocument gives for the cell and passes it through ShownNames::Cell together
// with the rows this kind names here.
QString Document::shownText(int row, RowText text) const {
    return ShownNames::Cell(ResultKinds::RowsNamedHere(kind), text, ShownDocument::shownText(row, text));
}

// Walks the rows while remembering the last group. The first non-group row with a value whose name
// contains "score" in any letter case wins. For example, group "Time Spy", row "3DMark score",
// value "16,000" and no unit give "Time Spy: 3DMark score 16,000".
QString Document::scoreLine() const {
    QString group;
    for (int row = 0; row < rowCount(); ++row) {
        if (rowKind(row) == RowKind::Group) {
            group = rowName(row).trimmed();
            continue;
        }
        const QString value = rowCell(row, RowText::Value).trimmed();
        if (value.isEmpty() || !rowName(row).contains(QLatin1String("score"), Qt::CaseInsensitive)) continue;
        QString line = rowName(row).trimmed() + u' ' + value;
        if (const QString unit = rowCell(row, RowText::Unit).trimmed(); !unit.isEmpty()) line += u' ' + unit;
        return group.isEmpty() ? line : group + QStringLiteral(": ") + line;
    }
    return {};
}
