#include "FuzzApplication.h"

#include "platform/picture/PictureFile.h"

#include <cstddef>
#include <cstdint>

// The first byte picks the file's extension, so kinds known only by name get their turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnsureGuiApplication();
    if (size == 0)
        return 0;
    const QStringList suffixes = ReadablePictureSuffixes();
    const QString suffix = suffixes[data[0] % suffixes.size()];
    LoadPictureBytes(QByteArrayView(data + 1, qsizetype(size - 1)), suffix);
    return 0;
}
