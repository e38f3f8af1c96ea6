// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryQuery.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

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
    // A quoted value runs to the next quote, or to the end when none closes it; an unquoted one
    // runs to the next blank, colons included.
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
        // A term opening with a quote is a plain word, its blanks and colons kept.
        if (text.at(i) == u'"') {
            tokens.push_back({{}, readValue()});
            continue;
        }
        QString word;
        while (i < text.size() && !text.at(i).isSpace() && text.at(i) != u':') word += text.at(i++);
        if (i < text.size() && text.at(i) == u':') {
            ++i;
            tokens.push_back({word.toLower(), readValue()});
            // A colon with no word before it is no field: ":x" gives an empty field and the value
            // ":x", which Parse takes as a plain word.
            if (tokens.back().field.isEmpty()) tokens.back().value.prepend(u':');
            continue;
        }
        // No colon: the word as typed; Parse lowers it.
        tokens.push_back({{}, text.mid(start, i - start)});
    }
    return tokens;
}

// The columns a field reads; a plain word reads them all.
const QStringList TextColumns = {
    QStringLiteral("benchmark"), QStringLiteral("preset"),     QStringLiteral("gpu"),    QStringLiteral("driver"),
    QStringLiteral("cpu"),       QStringLiteral("memory"),     QStringLiteral("os"),     QStringLiteral("resolution"),
    QStringLiteral("path"),      QStringLiteral("score_name"), QStringLiteral("reason"), QStringLiteral("run_shown")};

// A run's text of one of the columns above.
const QString& ColumnText(const Library::Run& run, const QString& column) {
    static const QString none;
    // The cases follow TextColumns' order, so the two lists change together; a column not in it
    // reads as the empty text.
    switch (TextColumns.indexOf(column)) {
        case 0: return run.benchmark;
        case 1: return run.preset;
        case 2: return run.gpu;
        case 3: return run.driver;
        case 4: return run.cpu;
        case 5: return run.memory;
        case 6: return run.os;
        case 7: return run.resolution;
        case 8: return run.path;
        case 9: return run.scoreName;
        case 10: return run.reason;
        case 11: return run.dateShown;
        default: return none;
    }
}

// LIKE's wildcards escaped: % and _ are letters in a search.
QString Like(const QString& lower) {
    QString escaped = lower;
    // The backslash goes first, so the ones added for % and _ are not doubled: a%b becomes a\%b,
    // then %a\%b%.
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// Both sides in lower case, and the ESCAPE clause makes Like's backslashes mark a literal % or _.
QString Contains(const QString& column) { return QStringLiteral("lower(%1) LIKE ? ESCAPE '\\'").arg(column); }

}  // namespace

Where Parse(const QString& text) {
    Where where;
    for (const Token& token : Tokens(text)) {
        // The parse stops with the error: sql and values stay empty, being built only after every
        // term is read.
        if (token.value.isEmpty() && !token.field.isEmpty()) {
            //: a search's field with nothing after its colon; %1 is the field's name as typed, never translated
            where.error = QCoreApplication::translate("LibraryQuery", "%1: wants a value (%1:...)").arg(token.field);
            return where;
        }
        const QString& field = token.field;
        Condition condition;
        if (field == QLatin1String("score")) {
            // An optional operator, then digits with commas and dots: ">=12,000" gives >= and,
            // commas dropped, 12000.
            static const QRegularExpression comparison(QStringLiteral("^(>=|<=|>|<|=)?\\s*([0-9][0-9,.]*)$"));
            const QRegularExpressionMatch match = comparison.match(token.value);
            bool ok = false;
            const double number = match.hasMatch() ? QString(match.captured(2)).remove(u',').toDouble(&ok) : 0;
            if (!ok) {
                //: keep "score:" as it is: the search knows the field by that name
                where.error = QCoreApplication::translate(
                    "LibraryQuery", "score: wants a number, with < > <= >= before it if you like (score:>12000)");
                return where;
            }
            condition.kind = Condition::Kind::Score;
            // No operator means equality.
            condition.op = match.captured(1).isEmpty() ? QStringLiteral("=") : match.captured(1);
            condition.number = number;
        } else if (field == QLatin1String("after") || field == QLatin1String("before")) {
            // Only ISO dates such as 2025-01-01; anything else reports the error.
            const QDate date = QDate::fromString(token.value, Qt::ISODate);
            if (!date.isValid()) {
                //: %1 is the field's name as typed ("after" or "before"), never translated
                where.error =
                    QCoreApplication::translate("LibraryQuery", "%1: wants a date (%1:2025-01-01)").arg(field);
                return where;
            }
            condition.kind = field == QLatin1String("after") ? Condition::Kind::After : Condition::Kind::Before;
            condition.text = date.toString(Qt::ISODate);
        } else if (field.isEmpty() || (!TextColumns.contains(field) && field != QLatin1String("file") &&
                                       field != QLatin1String("folder"))) {
            // A plain word, or a word with a colon that names no field: anywhere in the run.
            condition.kind = Condition::Kind::Anywhere;
            // An unknown field keeps its colon in the text: size:big is searched for as size:big
            // in every column.
            condition.text = (field.isEmpty() ? token.value : field + u':' + token.value).toLower();
        } else {
            // A field of ours: its column, named from the list above, never from the query.
            condition.kind = Condition::Kind::Column;
            // file and folder both read path; every other name reaching here is one of
            // TextColumns, so only those names go into the SQL.
            condition.column =
                field == QLatin1String("file") || field == QLatin1String("folder") ? QStringLiteral("path") : field;
            condition.text = token.value.toLower();
        }
        where.conditions.push_back(condition);
    }
    // Each condition adds its clause and, in the same order, the values bound to its ? marks.
    QStringList sql;
    for (const Condition& condition : where.conditions) {
        switch (condition.kind) {
            case Condition::Kind::Score:
                // The operator is one of the five the pattern allows, so it can go into the text;
                // the number is bound.
                sql << QStringLiteral("score %1 ?").arg(condition.op);
                where.values << condition.number;
                break;
            // Dates are kept as UTC ISO 8601 texts, which sort as the moments do.
            case Condition::Kind::After:
                // A run of 2025-01-01T10:00 sorts after the text 2025-01-01, so after:2025-01-01
                // takes it; an empty date sorts first and fails.
                sql << QStringLiteral("run_date >= ?");
                where.values << condition.text;
                break;
            case Condition::Kind::Before:
                // The empty text of a run without a date would sort before every date, so it is
                // shut out here.
                sql << QStringLiteral("(run_date <> '' AND run_date < ?)");
                where.values << condition.text;
                break;
            case Condition::Kind::Anywhere: {
                // One LIKE per column, each with its own bound pattern, joined by OR inside
                // parentheses so the ANDs between conditions wrap the whole group.
                QStringList any;
                for (const QString& column : TextColumns) {
                    any << Contains(column);
                    where.values << Like(condition.text);
                }
                sql << u'(' + any.join(QStringLiteral(" OR ")) + u')';
                break;
            }
            case Condition::Kind::Column:
                sql << Contains(condition.column);
                where.values << Like(condition.text);
                break;
        }
    }
    where.sql = sql.join(QStringLiteral(" AND "));
    return where;
}

QByteArray SearchText(const Library::Run& run) {
    QString text;
    for (const QString& column : TextColumns) {
        // The 0x1f separator between columns lets a word match across two of them only if the word
        // itself holds that character.
        if (!text.isEmpty()) text += u'\x1f';
        text += ColumnText(run, column);
    }
    // Lowered and in UTF-8, like the words Matcher builds from the lowered condition texts.
    return text.toLower().toUtf8();
}

Matcher::Matcher(const Where& where) : m_where(where) {
    // One byte pattern per condition, at the same index, so Matches finds a condition's pattern by
    // i; only the Anywhere ones are searched.
    for (const Condition& condition : m_where.conditions) m_words.emplace_back(condition.text.toUtf8());
}

bool Matcher::Matches(const Library::Run& run, const QByteArray& searchText) const {
    for (std::size_t i = 0; i < m_where.conditions.size(); ++i) {
        const Condition& condition = m_where.conditions[i];
        switch (condition.kind) {
            case Condition::Kind::Anywhere:
                if (m_words[i].indexIn(searchText) < 0) return false;
                break;
            case Condition::Kind::Column:
                // A column condition reads the run's own field, ignoring case, instead of the
                // search text.
                if (!ColumnText(run, condition.column).contains(condition.text, Qt::CaseInsensitive)) return false;
                break;
            case Condition::Kind::Score: {
                // A run without a score is no number: no comparison holds, as in SQL.
                if (std::isnan(run.score)) return false;
                const double score = run.score, number = condition.number;
                const QString& op = condition.op;
                // Parse sets op to one of five texts, so the last branch stands for =.
                const bool holds = op == QLatin1String(">")    ? score > number
                                   : op == QLatin1String("<")  ? score < number
                                   : op == QLatin1String(">=") ? score >= number
                                   : op == QLatin1String("<=") ? score <= number
                                                               : score == number;
                if (!holds) return false;
                break;
            }
            case Condition::Kind::After:
                // Text order of ISO dates, as in the SQL: an empty date sorts before any date and
                // fails.
                if (run.date < condition.text) return false;
                break;
            case Condition::Kind::Before:
                // As in the SQL, a run without a date is never before.
                if (run.date.isEmpty() || !(run.date < condition.text)) return false;
                break;
        }
    }
    // Every condition held, as their AND in the SQL requires; no conditions at all match every
    // run.
    return true;
}

}  // namespace LibraryQuery
