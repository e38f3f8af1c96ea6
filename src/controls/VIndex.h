// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <variant>

// An index argument of the collections: a position when it is numeric (a number, or a text
// that reads as a number), else a key.
class VIndex {
public:
    VIndex(int position) : m_value(qint64(position)) {}
    VIndex(qint64 position) : m_value(position) {}
    VIndex(double position) : m_value(position) {}
    VIndex(const QString& text) : m_value(text) {}
    VIndex(const char* text) : m_value(QString::fromUtf8(text)) {}

    bool IsNumeric() const;
    // The position as a whole number (a half to the even neighbour); 0 when not numeric.
    qint64 Position() const;
    // Whether a text reads as a finite decimal number (its value in *value when it does).
    static bool IsNumericText(const QString& text, double* value = nullptr);
    QString Text() const;

private:
    std::variant<qint64, double, QString> m_value;
};
