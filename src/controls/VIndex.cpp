// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/VIndex.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

bool VIndex::IsNumericText(const QString& text, double* value) {
    // A finite decimal number only: no "nan", "inf", "&H10" or thousands separators.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) return false;
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return false;
    if (value) *value = number;
    return true;
}

bool VIndex::IsNumeric() const {
    if (const auto* real = std::get_if<double>(&m_value)) return std::isfinite(*real);
    if (!std::holds_alternative<QString>(m_value)) return true;
    return IsNumericText(std::get<QString>(m_value));
}

qint64 VIndex::Position() const {
    if (const auto* whole = std::get_if<qint64>(&m_value)) return *whole;
    double value = 0;
    if (const auto* real = std::get_if<double>(&m_value))
        value = *real;
    else if (!IsNumericText(std::get<QString>(m_value), &value))
        return 0;
    // Rounded to a whole position; what no position can be gives one that is out of range.
    value = std::nearbyint(value);
    if (!std::isfinite(value) || value < -9.0e18 || value > 9.0e18) return 0;
    return qint64(value);
}

QString VIndex::Text() const {
    if (const auto* whole = std::get_if<qint64>(&m_value)) return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&m_value)) return QString::number(*real);
    return std::get<QString>(m_value);
}
