#include "app/IntelligentMailDialog.h"

#include "barcode/IntelligentMail.h"
#include "merge/MergeError.h"
#include "merge/MergeList.h"
#include "platform/widgets/WhatsThis.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

void Explain(QWidget *control, const char *name, const QString &whatsThis)
{
    control->setObjectName(QLatin1String(name));
    AttachWhatsThis(control, whatsThis);
}

QLineEdit *DigitsEdit(int most, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(most)), edit));
    return edit;
}

// The field a list most likely keeps its ZIP Codes in, offered first.
void SelectRoutingField(QComboBox *fields)
{
    static const QRegularExpression zip(QStringLiteral("zip|postal|postcode"), QRegularExpression::CaseInsensitiveOption);
    for (int index = 0; index < fields->count(); ++index) {
        if (zip.match(fields->itemText(index)).hasMatch()) {
            fields->setCurrentIndex(index);
            return;
        }
    }
    fields->addItem(QStringLiteral("Zip"));
    fields->setCurrentIndex(fields->count() - 1);
}

}  // namespace

IntelligentMailDialog::IntelligentMailDialog(const QStringList &fields, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IntelligentMailDialog"));
    setWindowTitle(tr("Insert Intelligent Mail Barcode"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    identifier_ = DigitsEdit(2, QStringLiteral("00"), this);
    identifier_->setAccessibleName(tr("Barcode identifier"));
    Explain(identifier_, "BarcodeIdentifier",
            tr("Two digits the Postal Service assigns for presort information; the second is 0 to 4. "
               "Use 00 unless your mail preparer says otherwise."));
    form->addRow(tr("&Barcode identifier:"), identifier_);

    service_ = DigitsEdit(3, QStringLiteral("270"), this);
    service_->setAccessibleName(tr("Service type"));
    Explain(service_, "ServiceType",
            tr("Three digits for the class of mail and the services asked for, such as 270 for "
               "First-Class Mail with address correction."));
    form->addRow(tr("&Service type:"), service_);

    mailer_ = DigitsEdit(9, QString(), this);
    mailer_->setAccessibleName(tr("Mailer identifier"));
    Explain(mailer_, "MailerIdentifier",
            tr("The number the Postal Service gave you as a mailer: 6 digits, or 9 digits beginning "
               "with 9."));
    form->addRow(tr("&Mailer identifier:"), mailer_);

    auto *serialRow = new QHBoxLayout;
    typedSerial_ = new QRadioButton(tr("Serial &number:"), this);
    typedSerial_->setAccessibleName(tr("Serial number"));
    Explain(typedSerial_, "TypedSerial", tr("Every envelope carries the serial number typed beside."));
    serial_ = DigitsEdit(9, QString(), this);
    serial_->setAccessibleName(tr("Serial digits"));
    Explain(serial_, "SerialNumber",
            tr("9 digits after a 6-digit mailer identifier, 6 digits after a 9-digit one."));
    numberEach_ = new QRadioButton(tr("N&umber each envelope"), this);
    numberEach_->setAccessibleName(tr("Number each envelope"));
    Explain(numberEach_, "NumberEachEnvelope",
            tr("Each envelope of a merge takes its record's number as its serial, so that every "
               "piece is told apart."));
    serialRow->addWidget(typedSerial_);
    serialRow->addWidget(serial_);
    serialRow->addWidget(numberEach_);
    form->addRow(tr("Serial:"), serialRow);
    auto *serialGroup = new QButtonGroup(this);
    serialGroup->addButton(typedSerial_);
    serialGroup->addButton(numberEach_);
    numberEach_->setChecked(true);

    auto *routingBox = new QVBoxLayout;
    noRouting_ = new QRadioButton(tr("N&one"), this);
    noRouting_->setAccessibleName(tr("No routing code"));
    Explain(noRouting_, "NoRouting", tr("The barcode carries no ZIP Code."));
    auto *typedRow = new QHBoxLayout;
    typedRouting_ = new QRadioButton(tr("&ZIP Code:"), this);
    typedRouting_->setAccessibleName(tr("Typed routing code"));
    Explain(typedRouting_, "TypedRouting", tr("Every envelope carries the ZIP Code typed beside."));
    routing_ = DigitsEdit(11, QString(), this);
    routing_->setAccessibleName(tr("ZIP Code digits"));
    Explain(routing_, "RoutingDigits",
            tr("The delivery address's ZIP Code: 5 digits, ZIP+4 as 9, or 11 with the delivery point."));
    typedRow->addWidget(typedRouting_);
    typedRow->addWidget(routing_);
    auto *fieldRow = new QHBoxLayout;
    fieldRouting_ = new QRadioButton(tr("&From the field:"), this);
    fieldRouting_->setAccessibleName(tr("Routing code from a field"));
    Explain(fieldRouting_, "FieldRouting",
            tr("Each envelope of a merge takes the ZIP Code of its record from the field chosen beside."));
    field_ = new QComboBox(this);
    field_->setEditable(true);
    field_->addItems(fields);
    SelectRoutingField(field_);
    field_->setAccessibleName(tr("Routing field"));
    Explain(field_, "RoutingField", tr("The address list's field that holds the ZIP Code digits."));
    listButton_ = new QPushButton(tr("&List…"), this);
    listButton_->setAutoDefault(false);
    listButton_->setAccessibleName(tr("Fields of a list"));
    Explain(listButton_, "ListFields", tr("Offers the fields of an address list you choose."));
    fieldRow->addWidget(fieldRouting_);
    fieldRow->addWidget(field_, 1);
    fieldRow->addWidget(listButton_);
    routingBox->addWidget(noRouting_);
    routingBox->addLayout(typedRow);
    routingBox->addLayout(fieldRow);
    form->addRow(tr("Routing:"), routingBox);
    auto *routingGroup = new QButtonGroup(this);
    routingGroup->addButton(noRouting_);
    routingGroup->addButton(typedRouting_);
    routingGroup->addButton(fieldRouting_);
    fieldRouting_->setChecked(true);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    layout->addWidget(problem_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons_->button(QDialogButtonBox::Ok);
    Explain(ok, "OkButton", tr("Puts the barcode in the envelope's barcode clear zone."));
    QPushButton *cancel = buttons_->button(QDialogButtonBox::Cancel);
    Explain(cancel, "CancelButton", tr("Closes the window without adding a barcode."));
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (QLineEdit *edit : {identifier_, service_, mailer_, serial_, routing_})
        connect(edit, &QLineEdit::textChanged, this, &IntelligentMailDialog::Update);
    connect(field_, &QComboBox::currentTextChanged, this, &IntelligentMailDialog::Update);
    for (QRadioButton *button : {typedSerial_, numberEach_, noRouting_, typedRouting_, fieldRouting_})
        connect(button, &QRadioButton::toggled, this, &IntelligentMailDialog::Update);
    connect(listButton_, &QPushButton::clicked, this, &IntelligentMailDialog::AddFieldsOfList);
    Update();
}

QString IntelligentMailDialog::Caption() const
{
    // The serial fills what the mailer identifier leaves of the fifteen digits they share.
    const qsizetype serialDigits = 15 - mailer_->text().size();
    QStringList parts{identifier_->text(), service_->text(), mailer_->text()};
    parts << (numberEach_->isChecked() ? QStringLiteral("{Record:%1}").arg(serialDigits) : serial_->text());
    if (typedRouting_->isChecked() && !routing_->text().isEmpty())
        parts << routing_->text();
    else if (fieldRouting_->isChecked() && !field_->currentText().trimmed().isEmpty())
        parts << QLatin1Char('{') + field_->currentText().trimmed() + QLatin1Char('}');
    return parts.join(QLatin1Char(' '));
}

QString IntelligentMailDialog::Problem() const
{
    if (identifier_->text().size() != 2)
        return tr("The barcode identifier has 2 digits.");
    if (identifier_->text()[1] > u'4')
        return tr("The second digit of the barcode identifier must be 0 to 4.");
    if (service_->text().size() != 3)
        return tr("The service type has 3 digits.");
    const QString mailer = mailer_->text();
    if (mailer.size() != 6 && mailer.size() != 9)
        return tr("The mailer identifier has 6 digits, or 9 beginning with 9.");
    if ((mailer.size() == 9) != mailer.startsWith(u'9'))
        return mailer.size() == 9 ? tr("A 9-digit mailer identifier begins with 9.")
                                  : tr("A 6-digit mailer identifier never begins with 9.");
    if (typedSerial_->isChecked() && serial_->text().size() != 15 - mailer.size())
        return tr("After a %1-digit mailer identifier the serial number has %2 digits.")
            .arg(mailer.size())
            .arg(15 - mailer.size());
    if (typedRouting_->isChecked()) {
        const qsizetype digits = routing_->text().size();
        if (digits != 5 && digits != 9 && digits != 11)
            return tr("The ZIP Code has 5, 9 or 11 digits.");
    }
    if (fieldRouting_->isChecked()) {
        const QString name = field_->currentText().trimmed();
        if (name.isEmpty() || name.contains(u'{') || name.contains(u'}'))
            return tr("Choose the address list's field that holds the ZIP Code.");
    }
    // What the typed parts give, every envelope's own parts aside.
    QString tracking = Caption();
    tracking.replace(QRegularExpression(QStringLiteral("\\{Record:(\\d+)\\}")), QString(15 - mailer.size(), u'0'));
    tracking.remove(QRegularExpression(QStringLiteral("\\{[^}]*\\}")));
    return IntelligentMail::Encode(tracking).error;
}

void IntelligentMailDialog::Update()
{
    serial_->setEnabled(typedSerial_->isChecked());
    routing_->setEnabled(typedRouting_->isChecked());
    field_->setEnabled(fieldRouting_->isChecked());
    listButton_->setEnabled(fieldRouting_->isChecked());
    const QString problem = Problem();
    problem_->setText(problem);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

void IntelligentMailDialog::AddFieldsOfList()
{
    QFileDialog dialog(this, tr("Open Address List"), QString(), tr("Address lists (*.csv *.tsv *.vcf *.txt)"));
    dialog.setObjectName(QStringLiteral("OpenListDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try {
        const MergeList list = LoadMergeList(dialog.selectedFiles().first());
        field_->clear();
        field_->addItems(list.FieldNames());
        SelectRoutingField(field_);
    } catch (const MergeError &error) {
        problem_->setText(error.Message());
    }
}
