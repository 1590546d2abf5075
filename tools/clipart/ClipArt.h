#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The clip art that ships beside the program: Windows metafiles of filled outlines and a
// few bitmaps, all drawn here so that the set can be remade byte for byte.
struct ClipArtFile {
    QString name;
    QByteArray bytes;
};

QList<ClipArtFile> MakeClipArt();
