#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

class StoredGraphic;

// Where the sample pictures live.
QString PictureSample(const QString &name);
QByteArray ReadSample(const QString &name);

// A metafile or graphic drawn into a white image of the given size.
QImage PlayOnImage(const QByteArray &metafile, QSize size);
QImage DrawOnImage(const StoredGraphic &graphic, QSize size);

// The 12 x 8 test picture: red, green / blue, yellow quadrants.
QImage Quadrants();
QRgb QuadrantColour(int quadrant);

// Colour channels within the tolerance of each other.
bool Near(QRgb actual, QRgb expected, int tolerance = 8);
// How much of the rectangle is not white, from 0 to 1.
double InkCoverage(const QImage &image, const QRect &area);
// The bounding box of everything not white.
QRect InkBounds(const QImage &image);

::testing::AssertionResult PixelIs(const QImage &image, int x, int y, QRgb expected, int tolerance = 8);
