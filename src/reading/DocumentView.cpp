// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/DocumentView.h"

QString SummaryCaption(SummaryLine line) {
    switch (line) {
        case SummaryLine::Model: return QStringLiteral("System Model");
        case SummaryLine::Processor: return QStringLiteral("Processor");
        case SummaryLine::Memory: return QStringLiteral("Physical Memory");
        case SummaryLine::Graphic: return QStringLiteral("Graphic");
        case SummaryLine::VRAM: return QStringLiteral("Video Memory");
        case SummaryLine::OS: return QStringLiteral("Operating System");
        case SummaryLine::App: return QStringLiteral("Application");
    }
    return {};
}

QString ShownRowText(RowKind kind, const QString& name) {
    return kind == RowKind::Result ? QLatin1String("   ") + name : name;
}

const SystemDetailList& ShownDocument::details() const {
    static const SystemDetailList none;
    return none;
}
