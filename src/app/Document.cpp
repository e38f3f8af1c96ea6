// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Document.h"

#include "system/mFileObj.h"

QString Document::fileName() const { return isOpen() ? mFileObj::GetFileName(path) : QString(); }

QString Document::statusText() const { return isOpen() ? path : QStringLiteral("Ready"); }
