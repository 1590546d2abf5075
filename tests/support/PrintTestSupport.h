#pragma once

#include "surface/stream/EnvelopeSize.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class TSEnvelopePanel;

// What the tests put on an envelope to find it again on paper: a solid black rectangle and
// a word, each at a place given in inches from the envelope's top-left corner.
constexpr QRectF kMarkerRectangleInches(1.0, 0.5, 2.0, 1.0);
constexpr QRectF kMarkerWordInches(3.5, 2.0, 2.0, 0.5);
inline const char *const kMarkerWord = "Marker";

// A document of the given envelope size holding the rectangle and the word.
void WriteMarkerDocument(const QString &path, const EnvelopeSize &size);
// A document of the given envelope size holding a frame a quarter inch inside its edges, a
// quarter inch wide at its bottom-right corner: the whole design's extent, to see it whole
// on paper. FrameInkInches is that extent from the envelope's top-left corner.
constexpr double kFrameInsetInches = 0.25;
void WriteFrameDocument(const QString &path, const EnvelopeSize &size);
QRectF FrameInkInches(const EnvelopeSize &size);
// A #10 envelope with an address block of those lines in a 12-point font, its top-left corner
// at a fixed place or where given (panel pixels at 100 %); more adds objects before the save.
void WriteAddressDocument(const QString &path, const QStringList &lines, QPoint topLeft = QPoint(360, 160),
                          const std::function<void(TSEnvelopePanel &)> &more = {});

struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The real program with its data folder at home, without a display, and with the
// variables given on top of the test's own environment.
ProgramRun RunStampwell(const QStringList &arguments, const QString &home,
                        const QProcessEnvironment &extra = QProcessEnvironment());

// The smallest rectangle holding every pixel darker than mid grey that is not a red tone
// (the preview's outline of the printable area).
QRect PrintedInkBounds(const QImage &image);
// Of the pixels that are ink in either of two images of the same size, the share that is
// ink in only one; 1 when the sizes differ.
double PrintedInkMismatch(const QImage &a, const QImage &b);
