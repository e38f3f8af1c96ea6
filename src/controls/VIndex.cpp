#include "VIndex.h"

#include <cmath>

bool VIndex::IsNumeric() const {
    if (!std::holds_alternative<QString>(m_value)) return true;
    bool ok = false;
    std::get<QString>(m_value).trimmed().toDouble(&ok);
    return ok;
}

qint64 VIndex::Position() const {
    if (const auto* whole = std::get_if<qint64>(&m_value)) return *whole;
    double value = 0;
    if (const auto* real = std::get_if<double>(&m_value))
        value = *real;
    else
        value = std::get<QString>(m_value).trimmed().toDouble();
    return qint64(std::nearbyint(value));
}

QString VIndex::Text() const {
    if (const auto* whole = std::get_if<qint64>(&m_value)) return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&m_value)) return QString::number(*real);
    return std::get<QString>(m_value);
}

