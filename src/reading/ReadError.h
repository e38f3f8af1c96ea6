// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// An error that stops reading a result file. The reader's handler shows its description.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const QString& description, const QString& source = {})
        : std::runtime_error(description.toStdString()), m_description(description), m_source(source) {}

    const QString& description() const { return m_description; }
    // Where it was raised, such as "mZipCode::Unzip"; may be empty.
    const QString& source() const { return m_source; }

private:
    QString m_description;
    QString m_source;
};
