#pragma once

#include <QStringList>

class QWidget;

// The labels of a shown window whose text is cut off, or whose ink comes closer than
// `margin` pixels to the edge of the box it sits in: the label's own filled background, the
// nearest framed panel around it, or the window. Each is named with what is wrong.
QStringList CrampedTexts(const QWidget &window, int margin);
