#pragma once

#include "platform/picture/StoredGraphic.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// Picture files as the picture object takes them: a bitmap file stays a bitmap, a Windows
// or enhanced metafile a metafile (a plain Windows metafile gets its placeable header), an
// icon an icon; every other kind (packed .DIB, JPEG, PCX, TGA, PNG, GIF, TIFF, WebP) becomes
// a bitmap. Nothing when the file cannot be read or is damaged, truncated or too large, or
// when there is no memory for it.
std::optional<StoredGraphic> LoadPictureFile(const QString &path);
// The same for bytes already read; `suffix` (without the dot) is the file's extension,
// which only matters for kinds that carry no signature of their own.
std::optional<StoredGraphic> LoadPictureBytes(QByteArrayView bytes, const QString &suffix);

// The extensions (lower case, without the dot) of every kind the loader reads.
QStringList ReadablePictureSuffixes();

// A JPEG stream that runs from its start marker through to its end marker; decoders fill
// a cut-off picture with grey and call it a success.
bool JpegIsComplete(QByteArrayView bytes);
