// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ControlError.h"
#include "controls/VIndex.h"

#include <QPointer>

// What the handles and collections of a list view share to find what they refer to.

// The control a handle was made for; raises "Object has been unloaded." once it is gone.
template <class Control>
Control* Alive(const QPointer<Control>& control) {
    if (!control) throw ControlError(ControlError::ObjectUnloaded);
    return control.data();
}

// The 0-based place an index names in a table of count entries: a 1-based position, or the
// place placeOfKey finds for a key (-1 for none). Raises error when it names none.
template <class PlaceOfKey>
int PlaceOf(const VIndex& index, qsizetype count, PlaceOfKey placeOfKey, qint64 error) {
    if (index.IsNumeric()) {
        const qint64 position = index.Position();
        if (position < 1 || position > count) throw ControlError(error);
        return int(position - 1);
    }
    const int place = placeOfKey(index.Text());
    if (place < 0) throw ControlError(error);
    return place;
}

// Whether a lookup finds its entry: Exists never raises.
template <class Lookup>
bool Finds(Lookup lookup) {
    try {
        lookup();
        return true;
    } catch (const ControlError&) {
        return false;
    }
}
