// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/XmlDom.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

// The machine and the run in full, as people look them up: processor, graphics cards with their
// drivers, memory modules, mainboard and BIOS, drives, operating system, displays, and when and
// how the run was made. Each line takes its value from the source known to be right where the
// system information has several (the graphics memory from GPU-Z, not DXGI; module sizes from
// SPD, not the slot table; display sizes from DXGI, not the monitor table; NVMe from a drive's
// Plug and Play id, not the storage table's "SCSI"). Dates are written year first. Sections and
// lines without a value, or with a number beyond any machine, are left out.
namespace SystemDetails {

// The elements of a current SI.xml that the details read beyond the summary's.
const std::vector<std::string_view>& Sources();

// The details of a current (or 3DMark 11) SI.xml.
SystemDetailList Gather(const XmlDocument& systemInfo);
// Only its Graphics section (the cards, their drivers).
SystemDetailList GatherGraphics(const XmlDocument& systemInfo);
// The Run section from a run record (Arielle.xml, or 3DMark 11's Result.xml), with the tests the
// results name.
void AddRun(SystemDetailList& details, const XmlDocument& runRecord, const QStringList& tests);

// The details of the SI.xml of the .3dr and .pcr files.
SystemDetailList GatherClassic(const XmlDocument& systemInfo);

// The value of a section's line; empty when there is none.
QString Value(const SystemDetailList& details, const QString& section, const QString& name);
// The driver of the graphics card (the first of several).
QString DriverText(const SystemDetailList& details);

// "Processor\n  Name: …\n…": all of it as plain text, for a forum post.
QString PlainText(const SystemDetailList& details);
// One line as that text writes it.
QString LineText(const DetailLine& line);

// The details as rows: one group per section (its title after groupPrefix), one row per line
// with the value in cell 1.
void WriteRows(const SystemDetailList& details, RowWriter& rows, const QString& groupPrefix = {});

}  // namespace SystemDetails
