// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ControlError.h"

namespace {

// One row of the message table: a number from ControlError::Code and the Latin-1 text raised with
// it.
struct Entry {
    qint64 number;
    const char* message;
};

// Searched from the top by MessageFor, so the order of rows does not matter unless a number were
// listed twice, in which case the earlier row would win.
constexpr Entry Table[] = {
    {ControlError::SubscriptOutOfRange, "Subscript out of range."},
    {ControlError::TypeMismatch, "Type Mismatch."},
    {ControlError::ObjectNotSet, "Object variable or With block variable not set."},
    {ControlError::ObjectUnloaded, "Object has been unloaded."},
    {ControlError::KeyAlreadyUsed, "This key is already associated with an element of this collection."},
    {ControlError::CellOutOfRange, ""},
    {ControlError::OwnerDoesNotExist, "Owning CommandBar Control does not exist."},
    {ControlError::ItemDoesNotExist, "Item does not exist."},
    {ControlError::FailedToAddItem, "Failed to add the item"},
};

}  // namespace

// Walks the table linearly and stops at the first equal number; a number with no row gives a null
// QString.
QString ControlError::MessageFor(qint64 number) {
    for (const Entry& entry : Table)
        if (entry.number == number) return QString::fromLatin1(entry.message);
    return {};
}

// Delegating constructor: the table's text becomes both the std::runtime_error what() text and
// message().
ControlError::ControlError(qint64 number) : ControlError(number, MessageFor(number)) {}

ControlError::ControlError(qint64 number, const QString& message)
    : std::runtime_error(message.toStdString()), m_number(number), m_message(message) {}
