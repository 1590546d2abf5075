/*
 * Keeps the last custom envelope sizes and the preferred unit in a section of the settings file.
 * Sides are stored in inches whatever the unit, which only says how the user types them. Reading,
 * remembering and comparing all use sides rounded to single precision, so that equal sizes are
 * recognised as duplicates.
 */
#include "envelope/CustomSizeMemory.h"

#include "envelope/EnvelopeSizes.h"
#include "platform/system/IniFile.h"
#include "report/CustomPaper.h"

#include <QStringList>

namespace {

const QString kSection = QStringLiteral("Custom Envelope Sizes");
const QString kUnit = QStringLiteral("Unit");
const QString kSizeKey = QStringLiteral("Size%1");
const QString kMillimetres = QStringLiteral("mm");
const QString kInches = QStringLiteral("in");

bool SideInRange(double inches)
{
    // Millimetres typed at the limits convert to a hair beyond them.
    constexpr double kSlack = 1e-6;
    // A NaN from the file fails both comparisons and so counts as out of range.
    return inches >= kSmallestCustomSideInches - kSlack && inches <= kLargestCustomSideInches + kSlack;
}

// The sides as a document would keep them, so an entry equals the envelope made from it.
QSizeF Stored(QSizeF inches)
{
    // Rounded this way, 4.1 becomes about 4.0999999, which would not compare equal to the double
    // 4.1.
    return {float(inches.width()), float(inches.height())};
}

}  // namespace

bool CustomSizeInRange(QSizeF inches)
{
    return SideInRange(inches.width()) && SideInRange(inches.height());
}

CustomSizeMemory ReadCustomSizeMemory(const IniFile &settings)
{
    CustomSizeMemory memory;
    // Letter case is ignored, and anything other than "mm" means inches.
    if (settings.ReadString(kSection, kUnit, kInches).compare(kMillimetres, Qt::CaseInsensitive) == 0)
        memory.Unit = LengthUnit::Millimetres;
    for (int index = 1; index <= kRecentCustomSizeCount; ++index) {
        // "9.5x4.125" gives two parts. A missing key yields one empty part and is skipped, so gaps
        // in the numbering do no harm.
        const QStringList sides = settings.ReadString(kSection, kSizeKey.arg(index), QString()).split(QLatin1Char('x'));
        if (sides.size() != 2)
            continue;
        bool widthRead = false;
        bool heightRead = false;
        const QSizeF inches(sides.at(0).toDouble(&widthRead), sides.at(1).toDouble(&heightRead));
        // Of equal entries the first is kept, which is the more recent one.
        if (widthRead && heightRead && CustomSizeInRange(inches) && !memory.Recent.contains(Stored(inches)))
            memory.Recent.append(Stored(inches));
    }
    return memory;
}

void WriteCustomSizeMemory(IniFile &settings, const CustomSizeMemory &memory)
{
    QList<std::pair<QString, QString>> entries{{kUnit, memory.Unit == LengthUnit::Millimetres ? kMillimetres : kInches}};
    // Keys count from 1, so the latest size, at index 0, becomes Size1.
    for (int index = 0; index < memory.Recent.size() && index < kRecentCustomSizeCount; ++index) {
        const QSizeF inches = memory.Recent.at(index);
        entries.append({kSizeKey.arg(index + 1),
                        ShortestInches(inches.width()) + QLatin1Char('x') + ShortestInches(inches.height())});
    }
    settings.WriteSection(kSection, entries);
}

void RememberCustomSize(CustomSizeMemory &memory, QSizeF inches)
{
    const QSizeF stored = Stored(inches);
    // Removing before prepending moves a known size to the front without lengthening the list; a
    // new one added to five pushes out the oldest.
    memory.Recent.removeAll(stored);
    memory.Recent.prepend(stored);
    while (memory.Recent.size() > kRecentCustomSizeCount)
        memory.Recent.removeLast();
}
