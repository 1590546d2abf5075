#pragma once

#include "PdfText.h"
#include "PrintTestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a page, top to bottom, its words joined in reading order.
QStringList PageLines(const PdfPage &page);

// `stampwell --pdf DESIGN PDF --merge LIST` for a design of one address text holding
// `designLines`, written to `design`; `sender` names the locale the merge runs in ("en_US"),
// none for the tests' own.
ProgramRun MergeOntoAddressDesign(const QStringList &designLines, const QString &design, const QString &list,
                                  const QString &pdf, const QString &home, const QString &sender = QString());

// Writes an address list's bytes, as an export program saved them.
void WriteList(const QString &path, const QByteArray &bytes);
