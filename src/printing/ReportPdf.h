// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/Monitoring.h"

#include <QPageSize>
#include <QPalette>
#include <QString>

// The document shown as a PDF file: the system summary, the results, and where the file has
// monitoring data its default charts and each test's statistics; on A4 paper, or on Letter
// where the locale measures in inches. Written whole or not at all.
namespace ReportPdf {

// The paper of the locale: Letter in the United States and where its measures are used, A4
// elsewhere.
QPageSize::PageSizeId PaperOfLocale();

// Answers the reason it failed, or an empty text. monitoring may be null (no charts).
QString Write(const QString& path, const ShownDocument& document, const Monitoring::Data* monitoring,
              QPageSize::PageSizeId paper = PaperOfLocale());

}  // namespace ReportPdf
