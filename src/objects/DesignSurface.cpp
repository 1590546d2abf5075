/*
 * Casts the object's direct parent to its surface; null when there is none.
 */
#include "objects/DesignSurface.h"

#include <QWidget>

DesignSurface *SurfaceOf(const QWidget *object)
{
    return object ? dynamic_cast<DesignSurface *>(object->parentWidget()) : nullptr;
}
