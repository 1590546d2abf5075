#pragma once

#include <QString>

// Saves at path a document of exactly `objects` design objects, as a busy design would be:
// the shipped season's greetings sample's objects (every kind it stores) over and over, spread
// along the envelope and named as the program names them, so that it saves the document
// back byte for byte.
void WriteBusyDocument(const QString &path, int objects);
