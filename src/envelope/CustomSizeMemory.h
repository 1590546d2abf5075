#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

class IniFile;

// What the custom-size dialog remembers between sessions: the unit the user types sides in
// and the sizes entered last, each width by height in inches, the latest first.
enum class LengthUnit { Inches, Millimetres };

struct CustomSizeMemory {
    LengthUnit Unit = LengthUnit::Inches;
    QList<QSizeF> Recent;
};

constexpr int kRecentCustomSizeCount = 5;

// The settings file keeps it in section "Custom Envelope Sizes": Unit=in or mm, and Size1=
// (the latest) to Size5= as WIDTHxHEIGHT in inches. Entries a hand edit made unreadable or
// out of range are left out.
CustomSizeMemory ReadCustomSizeMemory(const IniFile &settings);
// Throws IniWriteError when the file cannot be replaced.
void WriteCustomSizeMemory(IniFile &settings, const CustomSizeMemory &memory);

// Puts the size first, dropping an earlier entry of the same sides and any beyond the last
// kept one.
void RememberCustomSize(CustomSizeMemory &memory, QSizeF inches);

// Whether both sides lie within the custom sizes' limits.
bool CustomSizeInRange(QSizeF inches);
