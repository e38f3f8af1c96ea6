// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// An error raised by a window control to its caller: a number and a message from one table.
// The controls never show anything to the user themselves.
class ControlError : public std::runtime_error {
public:
    enum Code : qint64 {
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        ObjectNotSet = 91,
        ObjectUnloaded = 364,
        KeyAlreadyUsed = 457,
        CellOutOfRange = 0x8004000A,
        OwnerDoesNotExist = 0x800462AE,
        ItemDoesNotExist = 0x800462AF,
        FailedToAddItem = 0x800462B3,
    };

    explicit ControlError(qint64 number);
    ControlError(qint64 number, const QString& message);

    qint64 number() const { return m_number; }
    const QString& message() const { return m_message; }

    // The message of the table for a number; empty for a number without one.
    static QString MessageFor(qint64 number);

private:
    qint64 m_number;
    QString m_message;
};
