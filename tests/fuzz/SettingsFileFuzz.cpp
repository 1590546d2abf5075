#include "platform/system/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// Reads a settings file as the program does (a section's values as the recent-files list
// reads them, single keys), then replaces that section and reads it back: what was written
// must be what is read, whatever else the file holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SW.ini"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }
    IniFile ini(path);
    const QStringList stored = ini.ReadSectionValues(QStringLiteral("MRU"));
    ini.ReadInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Position"), 2);
    ini.ReadString(QStringLiteral("MRU"), QStringLiteral("F0"), QString());

    QList<std::pair<QString, QString>> entries;
    QStringList expected;
    const QStringList values = QString::fromUtf8(bytes).split(QLatin1Char('|')).mid(0, 6);
    for (qsizetype index = 0; index < values.size(); ++index) {
        entries.append({QStringLiteral("F") + QString::number(index), values.at(index)});
        QString flat = values.at(index);
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        expected.append(flat.trimmed().left(IniFile::kMaximumStringLength));
    }
    try {
        ini.WriteSection(QStringLiteral("MRU"), entries);
    } catch (const IniWriteError &) {
        return 0;
    }
    if (ini.ReadSectionValues(QStringLiteral("MRU")) != expected)
        __builtin_trap();
    (void)stored;
    return 0;
}
