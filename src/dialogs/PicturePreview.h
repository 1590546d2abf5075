#pragma once

#include "platform/picture/StoredGraphic.h"

#include <QWidget>
#include <optional>

// Shows one picture: stretched to the view, or at its natural size in the top-left corner
// and cut off by the view; empty without a picture. With AutoSize the view takes the
// picture's natural size.
class PicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget *parent = nullptr);

    const std::optional<StoredGraphic> &Picture() const { return picture_; }
    void SetPicture(const std::optional<StoredGraphic> &picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // The picture's natural size; empty without a picture.
    QSize NaturalSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FitToPicture();

    std::optional<StoredGraphic> picture_;
    bool stretch_ = false;
    bool autoSize_ = false;
};
