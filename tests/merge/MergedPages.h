#pragma once

#include "PdfText.h"

#include <QStringList>

// The lines of a page, top to bottom, its words joined in reading order.
QStringList PageLines(const PdfPage &page);
