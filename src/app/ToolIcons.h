#pragma once

#include <QIcon>
#include <QString>

// The tool-bar pictures, drawn rather than shipped so they stay sharp at any scale.
QIcon ToolIcon(const QString &buttonName);
