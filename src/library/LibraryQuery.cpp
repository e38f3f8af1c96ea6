// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryQuery.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace LibraryQuery {
namespace {

struct Token {
    QString field;  // empty for a plain word
    QString value;
};

// Words, "quoted words", field:value and field:"quoted value".
std::vector<Token> Tokens(const QString& text) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text.at(i).isSpace()) ++i;
    };
    const auto readValue = [&] {
        QString value;
        if (i < text.size() && text.at(i) == u'"') {
            const qsizetype end = text.indexOf(u'"', i + 1);
            value = text.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? text.size() : end + 1;
            return value;
        }
        while (i < text.size() && !text.at(i).isSpace()) value += text.at(i++);
        return value;
    };
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        const qsizetype start = i;
        if (text.at(i) == u'"') {
            tokens.push_back({{}, readValue()});
            continue;
        }
        QString word;
        while (i < text.size() && !text.at(i).isSpace() && text.at(i) != u':') word += text.at(i++);
        if (i < text.size() && text.at(i) == u':') {
            ++i;
            tokens.push_back({word.toLower(), readValue()});
            if (tokens.back().field.isEmpty()) tokens.back().value.prepend(u':');
            continue;
        }
        tokens.push_back({{}, text.mid(start, i - start)});
    }
    return tokens;
}

// The columns a field reads; a plain word reads them all.
const QStringList TextColumns = {
    QStringLiteral("benchmark"), QStringLiteral("preset"),     QStringLiteral("gpu"),    QStringLiteral("driver"),
    QStringLiteral("cpu"),       QStringLiteral("memory"),     QStringLiteral("os"),     QStringLiteral("resolution"),
    QStringLiteral("path"),      QStringLiteral("score_name"), QStringLiteral("reason"), QStringLiteral("run_shown")};

QString Like(const QString& value) {
    QString escaped = value.toLower();
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

QString Contains(const QString& column) { return QStringLiteral("lower(%1) LIKE ? ESCAPE '\\'").arg(column); }

}  // namespace

Where Parse(const QString& text) {
    Where where;
    QStringList conditions;
    for (const Token& token : Tokens(text)) {
        if (token.value.isEmpty() && !token.field.isEmpty()) {
            where.error = QStringLiteral("%1: wants a value (%1:...)").arg(token.field);
            return where;
        }
        const QString& field = token.field;
        if (field == QLatin1String("score")) {
            static const QRegularExpression comparison(QStringLiteral("^(>=|<=|>|<|=)?\\s*([0-9][0-9,.]*)$"));
            const QRegularExpressionMatch match = comparison.match(token.value);
            bool ok = false;
            const double number = match.hasMatch() ? QString(match.captured(2)).remove(u',').toDouble(&ok) : 0;
            if (!ok) {
                where.error = QStringLiteral(
                    "score: wants a number, with < > <= >= before it if you like "
                    "(score:>12000)");
                return where;
            }
            const QString op = match.captured(1).isEmpty() ? QStringLiteral("=") : match.captured(1);
            conditions << QStringLiteral("score %1 ?").arg(op);
            where.values << number;
            continue;
        }
        if (field == QLatin1String("after") || field == QLatin1String("before")) {
            const QDate date = QDate::fromString(token.value, Qt::ISODate);
            if (!date.isValid()) {
                where.error = QStringLiteral("%1: wants a date (%1:2025-01-01)").arg(field);
                return where;
            }
            // Dates are kept as UTC ISO 8601 texts, which sort as the moments do.
            if (field == QLatin1String("after")) {
                conditions << QStringLiteral("run_date >= ?");
                where.values << date.toString(Qt::ISODate);
            } else {
                conditions << QStringLiteral("(run_date <> '' AND run_date < ?)");
                where.values << date.toString(Qt::ISODate);
            }
            continue;
        }
        if (field.isEmpty() ||
            (!TextColumns.contains(field) && field != QLatin1String("file") && field != QLatin1String("folder"))) {
            // A plain word, or a word with a colon that names no field: anywhere in the run.
            conditions << QStringLiteral("search LIKE ? ESCAPE '\\'");
            where.values << Like(field.isEmpty() ? token.value : field + u':' + token.value);
            continue;
        }
        // A field of ours: its column, named from the list above, never from the query.
        conditions << Contains(
            field == QLatin1String("file") || field == QLatin1String("folder") ? QStringLiteral("path") : field);
        where.values << Like(token.value);
    }
    where.sql = conditions.join(QStringLiteral(" AND "));
    return where;
}

QString SearchText(const QStringList& texts) { return texts.join(u'\x1f').toLower(); }

}  // namespace LibraryQuery
