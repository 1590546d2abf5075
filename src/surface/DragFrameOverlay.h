#pragma once

#include "platform/gdi/GdiRect.h"

#include <QList>
#include <QWidget>

// Dotted frames drawn by inverting what lies beneath, over every object and the frame.
// Drawing the same rectangle twice removes it. Panel pixels; the panel keeps it on top.
class DragFrameOverlay : public QWidget {
public:
    explicit DragFrameOverlay(QWidget *panel);

    void Toggle(const GdiRect &rect);
    // Removes the frames lying wholly inside the area.
    void EraseWithin(const GdiRect &area);
    void Clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Sync();

    QList<GdiRect> frames_;
};
