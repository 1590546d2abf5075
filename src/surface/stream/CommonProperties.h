#pragma once

#include "objects/TGGraphicControl.h"

#include <QRect>
#include <QString>

// The properties every kind stores first, in stored order, for either property visitor
// over TGGraphicControl; Left, Top, Width and Height come from the bounds the writer is given.
template <typename Visitor>
void VisitCommonProperties(Visitor &visit)
{
    visit.Integer(QStringLiteral("Tag"), &TGGraphicControl::Tag, &TGGraphicControl::SetTag, 0);
    visit.Coordinate(QStringLiteral("Left"), &QRect::x, &TGGraphicControl::SetLeft);
    visit.Coordinate(QStringLiteral("Top"), &QRect::y, &TGGraphicControl::SetTop);
    visit.Coordinate(QStringLiteral("Width"), &QRect::width, &TGGraphicControl::SetWidth);
    visit.Coordinate(QStringLiteral("Height"), &QRect::height, &TGGraphicControl::SetHeight);
    visit.Integer(QStringLiteral("Cursor"), &TGGraphicControl::CursorId, &TGGraphicControl::SetCursorId, 0);
    visit.String(QStringLiteral("Hint"), &TGGraphicControl::Hint, &TGGraphicControl::SetHint);
    visit.Boolean(QStringLiteral("Locked"), &TGGraphicControl::Locked, &TGGraphicControl::SetLocked);
    visit.Boolean(QStringLiteral("Unselectable"), &TGGraphicControl::Unselectable, &TGGraphicControl::SetUnselectable);
}
