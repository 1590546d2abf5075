#pragma once

#include <QByteArray>
#include <QString>

// A picture as documents hold it: the graphic's class name ("TBitmap", "TMetafile" or
// "TIcon") and the graphic's own bytes, kept exactly as stored so that reading and writing
// again gives the same file. Empty when it holds no graphic.
struct PictureData {
    QString graphicClass;
    QByteArray bytes;

    bool IsEmpty() const { return graphicClass.isEmpty(); }
    bool operator==(const PictureData &) const = default;
};
