// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mAppWriteData.h"

#include "output/mAppWriteMark.h"
#include "reading/NumberReading.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace mAppWriteData {

Format FormatOfFile(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".csv"))) return Format::Csv;
    if (lower.endsWith(QLatin1String(".json"))) return Format::Json;
    return Format::Text;
}

namespace {

// Whether a cell is a plain decimal number: a sign, digits with a point, an exponent.
bool PlainNumber(QByteArrayView cell) {
    qsizetype i = 0, digits = 0;
    const qsizetype n = cell.size();
    const auto isDigit = [&](qsizetype at) { return at < n && cell[at] >= '0' && cell[at] <= '9'; };
    if (i < n && (cell[i] == '+' || cell[i] == '-')) ++i;
    for (; isDigit(i); ++i) ++digits;
    if (i < n && cell[i] == '.')
        for (++i; isDigit(i); ++i) ++digits;
    if (digits == 0) return false;
    if (i < n && (cell[i] == 'e' || cell[i] == 'E')) {
        ++i;
        if (i < n && (cell[i] == '+' || cell[i] == '-')) ++i;
        if (!isDigit(i)) return false;
        while (isDigit(i)) ++i;
    }
    return i == n;
}

// Whether a cell would be taken for a formula by a spreadsheet: it begins with "=", "+", "-", "@",
// a tab or a CR and is not a plain number ("-5", "+1.5e3" stay as they are).
bool LooksLikeFormula(QByteArrayView cell) {
    if (cell.isEmpty()) return false;
    const char first = cell.front();
    return (first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r') &&
           !PlainNumber(cell);
}

}  // namespace

namespace {

bool Unprintable(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

bool IsPrintable(QStringView text) {
    // Plain ASCII, nearly every character of a report, is settled by one comparison.
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return char16_t(u - 0x20) >= 0x5F && Unprintable(u);
    });
}

QString Printable(const QString& text) {
    if (IsPrintable(text)) return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!Unprintable(u))
            out += c;
        else if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else
            out += (u < 0x80 ? QLatin1String("\\x") : QLatin1String("\\u")) +
                   QString::number(uint(u), 16).toUpper().rightJustified(u < 0x80 ? 2 : 4, u'0');
    }
    return out;
}

QString CsvField(const QString& plain) {
    // A spreadsheet shows a neutralised cell as text, the quote mark left out.
    const char16_t first = plain.isEmpty() ? 0 : plain.front().unicode();
    const bool formulaStart =
        first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
    QString text = formulaStart && LooksLikeFormula(plain.toUtf8()) ? u'\'' + plain : plain;
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n')) return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray CsvHeader() {
    return "file,application,system model,processor,physical memory,graphic,video memory,"
           "operating system,group,name,value,unit,status,preset\r\n";
}

namespace {

// A sink that gathers everything in bytes.
ByteSink Into(QByteArray& bytes) {
    return [&bytes](const QByteArray& piece) {
        bytes += piece;
        return true;
    };
}

// A finite number as JSON writes it, into `text`: integers up to 2^53, which are exact, as such;
// fractions in the shortest form that reads back the same, decimal unless the exponent form is
// shorter, as Qt's shortest form is. The length, or 0 for a whole number past 2^53, whose digits
// Qt writes its own way.
constexpr std::size_t NumberTextSize = 32;
qsizetype NumberText(double value, char (&text)[NumberTextSize]) {
    const double magnitude = std::abs(value);
    if (magnitude != std::floor(magnitude)) return std::to_chars(std::begin(text), std::end(text), value).ptr - text;
    if (magnitude > 9007199254740992.0) return 0;
    char* start = text;
    if (value < 0) *start++ = '-';
    return std::to_chars(start, std::end(text), quint64(magnitude)).ptr - text;
}

// Gathers output and hands it on in pieces of some 64 KB, so that a long output is never held
// whole and the sink is not called for every field.
class Pieces {
public:
    explicit Pieces(const ByteSink& sink) : m_sink(sink), m_buffer(Size, Qt::Uninitialized) {}
    // Copied in place: the fields are many and short.
    void Append(QByteArrayView bytes) {
        if (bytes.isEmpty()) return;  // its data may be null, which memcpy may not be given
        if (bytes.size() > Size - m_used) {
            Flush();
            if (bytes.size() > Size) {  // a piece of its own
                if (m_ok) m_ok = m_sink(bytes.toByteArray());
                return;
            }
        }
        std::memcpy(m_buffer.data() + m_used, bytes.data(), std::size_t(bytes.size()));
        m_used += bytes.size();
    }
    void Append(char c) {
        if (m_used == Size) Flush();
        m_buffer.data()[m_used++] = c;
    }
    // Between two quotes, in one copy where there is room.
    void AppendQuoted(QByteArrayView bytes) {
        if (bytes.size() + 2 > Size - m_used) {
            Append('"');
            Append(bytes);
            Append('"');
            return;
        }
        char* at = m_buffer.data() + m_used;
        *at++ = '"';
        if (!bytes.isEmpty()) std::memcpy(at, bytes.data(), std::size_t(bytes.size()));
        at[bytes.size()] = '"';
        m_used += bytes.size() + 2;
    }
    // Hands on what is gathered; false once the sink has refused a piece.
    bool Flush() {
        if (m_ok && m_used > 0) {
            m_buffer.resize(m_used);
            m_ok = m_sink(m_buffer);
            m_buffer.resize(Size);  // a sink that kept the piece keeps it: this one is new then
        }
        m_used = 0;
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    static constexpr qsizetype Size = 64 * 1024;
    const ByteSink& m_sink;
    QByteArray m_buffer;
    qsizetype m_used = 0;
    bool m_ok = true;
};

void AppendCsvField(Pieces& out, QByteArrayView field) {
    if (LooksLikeFormula(field)) {
        QByteArray neutral("'");
        neutral.append(field);
        AppendCsvField(out, neutral);
        return;
    }
    if (!std::any_of(field.begin(), field.end(),
                     [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
        out.Append(field);
        return;
    }
    out.Append('"');
    for (const char c : field) {
        if (c == '"') out.Append('"');
        out.Append(c);
    }
    out.Append('"');
}

// SplitPreset on the UTF-8 of a plain value: the number and the letters before it.
struct PresetBytes {
    QByteArrayView number;
    QByteArrayView preset;
};
PresetBytes SplitPresetBytes(QByteArrayView plain) {
    qsizetype letters = 0;
    while (letters < plain.size() &&
           ((plain[letters] >= 'A' && plain[letters] <= 'Z') || (plain[letters] >= 'a' && plain[letters] <= 'z')))
        ++letters;
    if (letters == 0 || letters == plain.size()) return {plain, {}};
    const PresetValue split = SplitPreset(QString::fromUtf8(plain));
    if (split.preset.isEmpty()) return {plain, {}};
    return {plain.sliced(letters), plain.first(letters)};
}

void AppendJsonString(Pieces& out, QByteArrayView utf8) {
    const auto plain = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\'; };
    if (std::all_of(utf8.begin(), utf8.end(), plain)) {  // nearly every text
        out.AppendQuoted(utf8);
        return;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    out.Append('"');
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.Append(utf8.sliced(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        out.Append('\\');
        switch (c) {
            case '"': out.Append('"'); break;
            case '\\': out.Append('\\'); break;
            case '\b': out.Append('b'); break;
            case '\f': out.Append('f'); break;
            case '\n': out.Append('n'); break;
            case '\r': out.Append('r'); break;
            case '\t': out.Append('t'); break;
            default:
                out.Append("u00");
                out.Append(Hex[c >> 4]);
                out.Append(Hex[c & 0xf]);
        }
    }
    out.Append(utf8.sliced(plainFrom));
    out.Append('"');
}

// A value of a small object as it stands at that depth of the indented layout.
QByteArray IndentedValue(const QJsonValue& value, int level) {
    QByteArray text;
    switch (value.type()) {
        case QJsonValue::Object: text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented); break;
        case QJsonValue::Array: text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented); break;
        case QJsonValue::String: return JsonString(value.toString());
        case QJsonValue::Double: return JsonNumber(value.toDouble());
        case QJsonValue::Bool: return value.toBool() ? "true" : "false";
        default: return "null";
    }
    while (text.endsWith('\n')) text.chop(1);
    return text.replace("\n", "\n" + QByteArray(4 * level, ' '));
}

// The text NumberText gives for the double a plain decimal reads as ("-12.50" gives -12.5),
// made from the decimal's own digits: a decimal of at most 15 significant digits reads as the
// double whose shortest text is those digits. Its length, or 0 for any other form of text and
// for the few that to_chars would write with an exponent: those are read and written.
qsizetype PlainNumberText(QByteArrayView plain, char (&text)[NumberTextSize]) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = plain.data();
    const qsizetype n = plain.size();
    if (n == 0 || n >= qsizetype(NumberTextSize)) return 0;
    const bool negative = p[0] == '-';
    qsizetype i = negative ? 1 : 0;
    const qsizetype intStart = i;
    while (i < n && isDigit(p[i])) ++i;
    const qsizetype intEnd = i;
    if (intEnd == intStart || (intEnd - intStart > 1 && p[intStart] == '0')) return 0;
    qsizetype fracStart = intEnd, fracEnd = intEnd;
    if (i < n) {
        if (p[i] != '.') return 0;
        fracStart = ++i;
        while (i < n && isDigit(p[i])) ++i;
        fracEnd = i;
        if (fracEnd == fracStart || i != n) return 0;
    }
    while (fracEnd > fracStart && p[fracEnd - 1] == '0') --fracEnd;
    const qsizetype intDigits = intEnd - intStart;
    const bool intZero = intDigits == 1 && p[intStart] == '0';
    char* out = text;
    if (fracEnd == fracStart) {  // a whole number
        if (intDigits > 15) return 0;
        if (negative && !intZero) *out++ = '-';  // -0 is written 0
        std::memcpy(out, p + intStart, std::size_t(intDigits));
        return out + intDigits - text;
    }
    qsizetype firstSignificant = intStart;  // of the digits, the fraction's leading zeros skipped
    int exponent = int(intDigits) - 1;
    if (intZero) {
        firstSignificant = fracStart;
        while (p[firstSignificant] == '0') ++firstSignificant;
        exponent = -int(firstSignificant - fracStart + 1);
    }
    const qsizetype significant = intZero ? fracEnd - firstSignificant : intDigits + (fracEnd - fracStart);
    if (significant > 15) return 0;
    const qsizetype fixed = (negative ? 1 : 0) + intDigits + 1 + (fracEnd - fracStart);
    const qsizetype scientific =
        (negative ? 1 : 0) + 1 + (significant > 1 ? significant : 0) + 2 + (std::abs(exponent) >= 100 ? 3 : 2);
    if (fixed > scientific) return 0;  // to_chars takes the exponent form when it is shorter
    if (negative) *out++ = '-';
    std::memcpy(out, p + intStart, std::size_t(intDigits));
    out += intDigits;
    *out++ = '.';
    std::memcpy(out, p + fracStart, std::size_t(fracEnd - fracStart));
    return out + (fracEnd - fracStart) - text;
}

// A value as JsonNumber writes it, or null; a whole number without a text of its own.
void AppendJsonNumber(Pieces& out, std::optional<double> value) {
    char text[NumberTextSize];
    if (!value || !qIsFinite(*value))
        out.Append("null");
    else if (const qsizetype length = NumberText(*value, text); length > 0)
        out.Append(QByteArrayView(text, length));
    else
        out.Append(JsonNumber(*value));
}

// A row's value as a number, from its plain text.
void AppendJsonPlainNumber(Pieces& out, QByteArrayView plain) {
    char text[NumberTextSize];
    if (const qsizetype length = PlainNumberText(plain, text); length > 0)
        out.Append(QByteArrayView(text, length));
    else
        AppendJsonNumber(out, NumberReading::ReadPlain(plain));
}

// The groups of one document, an array at the second level of the layout.
void AppendJsonGroups(Pieces& out, const ShownDocument& document) {
    QByteArray scratch[RowTextCount];
    out.Append("[\n");
    bool anyGroup = false;
    bool open = false;  // a group whose rows are being written
    bool anyRow = false;
    const auto openGroup = [&](QByteArrayView name) {
        out.Append(anyGroup ? ",\n            {\n                \"name\": "
                            : "            {\n                \"name\": ");
        AppendJsonString(out, name);
        out.Append(",\n                \"rows\": [\n");
        anyGroup = open = true;
        anyRow = false;
    };
    const auto closeGroup = [&] {
        if (!open) return;
        out.Append(anyRow ? "\n                ]\n            }" : "                ]\n            }");
        open = false;
    };
    const int rows = document.rowCount();
    for (int row = 0; row < rows && out.ok(); ++row) {
        if (document.rowKind(row) == RowKind::Group) {
            closeGroup();
            openGroup(document.rowUtf8(row, RowText::Name, scratch[int(RowText::Name)]));
            continue;
        }
        if (!open) openGroup({});  // lines before any group header
        out.Append(anyRow ? ",\n                    {\n                        \"name\": "
                          : "                    {\n                        \"name\": ");
        anyRow = true;
        AppendJsonString(out, document.rowUtf8(row, RowText::Name, scratch[int(RowText::Name)]));
        const PresetBytes plain = SplitPresetBytes(document.rowUtf8(row, RowText::Plain, scratch[int(RowText::Plain)]));
        if (!plain.preset.isEmpty()) {
            out.Append(",\n                        \"preset\": ");
            AppendJsonString(out, plain.preset);
        }
        out.Append(",\n                        \"status\": ");
        AppendJsonString(out, document.rowUtf8(row, RowText::Status, scratch[int(RowText::Status)]));
        out.Append(",\n                        \"text\": ");
        AppendJsonString(out, document.rowUtf8(row, RowText::Value, scratch[int(RowText::Value)]));
        out.Append(",\n                        \"unit\": ");
        AppendJsonString(out, document.rowUtf8(row, RowText::Unit, scratch[int(RowText::Unit)]));
        out.Append(",\n                        \"value\": ");
        AppendJsonPlainNumber(out, plain.number);
        out.Append("\n                    }");
    }
    closeGroup();
    out.Append(anyGroup ? "\n        ]" : "        ]");
}

}  // namespace

bool WriteCsvRows(const ShownDocument& document, const QString& file, const ByteSink& sink) {
    // The same summary on every row of the file: file, application, then the six others.
    QString summaryText = CsvField(file) + u',' + CsvField(document.summaryText(SummaryLine::App));
    for (const SummaryLine line : {SummaryLine::Model, SummaryLine::Processor, SummaryLine::Memory,
                                   SummaryLine::Graphic, SummaryLine::VRAM, SummaryLine::OS})
        summaryText += u',' + CsvField(document.summaryText(line));
    const QByteArray summary = summaryText.toUtf8();
    Pieces out(sink);
    QByteArray group;
    QByteArray scratch[RowTextCount];
    const int rows = document.rowCount();
    for (int row = 0; row < rows && out.ok(); ++row) {
        if (document.rowKind(row) == RowKind::Group) {
            group = document.rowUtf8(row, RowText::Name, scratch[int(RowText::Name)]).toByteArray();
            continue;
        }
        out.Append(summary);
        QByteArrayView plain = document.rowUtf8(row, RowText::Plain, scratch[int(RowText::Plain)]);
        if (plain.isEmpty()) plain = document.rowUtf8(row, RowText::Value, scratch[int(RowText::Value)]);
        const PresetBytes value = SplitPresetBytes(plain);
        for (const QByteArrayView field :
             {QByteArrayView(group), document.rowUtf8(row, RowText::Name, scratch[int(RowText::Name)]), value.number,
              document.rowUtf8(row, RowText::Unit, scratch[int(RowText::Unit)]),
              document.rowUtf8(row, RowText::Status, scratch[int(RowText::Status)]), value.preset}) {
            out.Append(',');
            AppendCsvField(out, field);
        }
        out.Append("\r\n");
    }
    return out.Flush();
}

QByteArray CsvRows(const ShownDocument& document, const QString& file) {
    QByteArray all;
    WriteCsvRows(document, file, Into(all));
    return all;
}

bool WriteJson(const ShownDocument& document, const QString& file, const QJsonObject& more, const ByteSink& sink) {
    // Everything but the groups is small: laid out by Qt, the groups set in at their key's place.
    QJsonObject small = more;
    QJsonObject summary;
    for (const SummaryLine line : SummaryLines) summary.insert(SummaryCaption(line), document.summaryText(line));
    small.insert(QStringLiteral("file"), file);
    small.insert(QStringLiteral("summary"), summary);
    if (const QStringList warnings = document.warnings(); !warnings.isEmpty())
        small.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(warnings));
    const QString groupsKey = QStringLiteral("groups");
    Pieces out(sink);
    out.Append("    {\n");
    bool first = true;
    bool groupsDone = false;
    const auto key = [&](const QString& name) {
        out.Append(first ? "        " : ",\n        ");
        first = false;
        out.Append(JsonString(name));
        out.Append(": ");
    };
    for (auto it = small.begin(); it != small.end(); ++it) {
        if (!groupsDone && groupsKey < it.key()) {
            key(groupsKey);
            AppendJsonGroups(out, document);
            groupsDone = true;
        }
        key(it.key());
        out.Append(IndentedValue(it.value(), 2));
    }
    if (!groupsDone) {
        key(groupsKey);
        AppendJsonGroups(out, document);
    }
    out.Append("\n    }");
    return out.Flush();
}

QJsonObject DetailsJson(const SystemDetailList& details) {
    QJsonArray sections;
    for (const DetailSection& section : details) {
        QJsonArray lines;
        for (const DetailLine& line : section.lines)
            lines.append(QJsonObject{{QStringLiteral("name"), line.name}, {QStringLiteral("value"), line.value}});
        sections.append(QJsonObject{{QStringLiteral("name"), section.title}, {QStringLiteral("lines"), lines}});
    }
    return QJsonObject{{QStringLiteral("sections"), sections}};
}

QJsonObject JsonError(const QString& file, const QString& messages) {
    QJsonObject object;
    object.insert(QStringLiteral("file"), file);
    object.insert(QStringLiteral("error"), messages);
    return object;
}

QByteArray JsonText(const QJsonObject& object) {
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    while (text.endsWith('\n')) text.chop(1);
    // Indented one level, as an element of the array.
    return "    " + text.replace("\n", "\n    ");
}

QByteArray JsonString(const QString& text) {
    // A lone surrogate has no UTF-8: Qt writes it as an escape.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
            return quoted.sliced(1, quoted.size() - 2);
        }
    }
    QByteArray quoted;
    const ByteSink into = Into(quoted);
    Pieces out(into);
    AppendJsonString(out, text.toUtf8());
    out.Flush();
    return quoted;
}

QByteArray JsonNumber(double value) {
    if (!qIsFinite(value)) return "null";
    char text[NumberTextSize];
    if (const qsizetype length = NumberText(value, text); length > 0) return QByteArray(text, length);
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray JsonNumberOfPlain(QByteArrayView plain) {
    QByteArray text;
    const ByteSink sink = [&](const QByteArray& piece) {
        text += piece;
        return true;
    };
    Pieces out(sink);
    AppendJsonPlainNumber(out, plain);
    out.Flush();
    return text;
}

bool WriteDocument(const ShownDocument& document, const QString& file, Format format, const ByteSink& sink) {
    switch (format) {
        case Format::Csv: return sink(CsvHeader()) && WriteCsvRows(document, file, sink);
        case Format::Json: return sink("[\n") && WriteJson(document, file, {}, sink) && sink("\n]\n");
        case Format::Text: break;
    }
    return mAppWriteMark::WriteEncodedReport(document, QDateTime::currentDateTime(), sink);
}

QByteArray DocumentBytes(const ShownDocument& document, const QString& file, Format format) {
    QByteArray bytes;
    WriteDocument(document, file, format, Into(bytes));
    return bytes;
}

}  // namespace mAppWriteData
