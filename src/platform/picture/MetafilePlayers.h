#pragma once

#include <QByteArrayView>
#include <QPointF>
#include <QSizeF>
#include <optional>

class MetafileDevice;

// The record loops behind PlayMetafile. Each takes the metafile without any placeable
// header and stops at the end record, the end of the data or the first broken record.
bool PlayWmfRecords(QByteArrayView wmf, MetafileDevice &device);
bool PlayEmfRecords(QByteArrayView emf, MetafileDevice &device);

// The window a Windows metafile sets up for itself, if it does.
struct WmfWindow {
    std::optional<QPointF> origin;
    std::optional<QSizeF> extent;
};
WmfWindow ScanWmfWindow(QByteArrayView wmf);
// The standard header at the start of a Windows metafile: its length, or 0 when the
// bytes do not start with one.
int WmfHeaderBytes(QByteArrayView wmf);
