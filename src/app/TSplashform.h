#pragma once

#include <QDialog>

class QLabel;

// The About box.
class TSplashform : public QDialog {
    Q_OBJECT
public:
    explicit TSplashform(QWidget *parent = nullptr);
    QLabel *VersionLabel() const { return version_; }
    QLabel *WordSizeLabel() const { return wordSize_; }

    static QString WordSizeText();

private:
    QLabel *version_;
    QLabel *wordSize_;
};

// The program's logo: an envelope with a stamp and the name.
QPixmap StampwellLogo(QSize size);
