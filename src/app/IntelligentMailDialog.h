#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Edit > Insert Intelligent Mail Barcode: the parts of the tracking code, a serial typed or
// numbered from each envelope's record, and the routing code typed or taken from a field of
// the address list. The result is the caption of the barcode object.
class IntelligentMailDialog : public QDialog {
    Q_OBJECT
public:
    // fields: the address list fields to offer for the routing code, in order.
    explicit IntelligentMailDialog(const QStringList &fields, QWidget *parent = nullptr);

    // The digits and placeholders, each part apart: "00 270 123456 {Record:9} {Zip}".
    QString Caption() const;
    // Why the choices make no barcode; empty when they do.
    QString Problem() const;

private:
    void Update();
    void AddFieldsOfList();

    QLineEdit *identifier_;
    QLineEdit *service_;
    QLineEdit *mailer_;
    QRadioButton *typedSerial_;
    QLineEdit *serial_;
    QRadioButton *numberEach_;
    QRadioButton *noRouting_;
    QRadioButton *typedRouting_;
    QLineEdit *routing_;
    QRadioButton *fieldRouting_;
    QComboBox *field_;
    QPushButton *listButton_;
    QLabel *problem_;
    QDialogButtonBox *buttons_;
};
