#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The tool-bar pictures, drawn rather than shipped so they stay sharp at any scale.
QIcon ToolIcon(const QString &buttonName);

// The program's own picture (resources/stampwell.svg), for the window icon and the logo.
QIcon ProgramIcon();
QPixmap ProgramPicture(int sidePixels);
