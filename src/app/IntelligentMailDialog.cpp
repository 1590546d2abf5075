/*
 * Lets the user put together the caption of an Intelligent Mail barcode and says at once what is
 * wrong with it. The constructor builds the controls and connects every input to Update, which
 * asks Problem for the first fault, shows it and enables OK only when there is none. Problem
 * checks the parts one by one and then has the encoder try the text from Caption, with the
 * placeholders filled in or taken out. Caption itself checks nothing, so its result is fit for a
 * barcode only while Problem is empty.
 */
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

// A control's name for tests, what a screen reader calls it and its "What's this?" text.
template <typename Control>
Control *Explain(Control *control, const char *name, const QString &accessibleName, const QString &whatsThis)
{
    // The control is handed back in its own type, so that creating, naming and storing it fit in
    // one expression.
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(accessibleName);
    AttachWhatsThis(control, whatsThis);
    return control;
}

// The validator, owned by the edit, keeps out anything but digits and more than the given number
// of them: 2 gives the pattern [0-9]{0,2}. Too few digits, even none, are still accepted while
// typing; Problem reports those.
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
    // The words match anywhere in a name and in either case, so "Mailing ZIP" is found too. With
    // several such fields the first one wins.
    static const QRegularExpression zip(QStringLiteral("zip|postal|postcode"), QRegularExpression::CaseInsensitiveOption);
    for (int index = 0; index < fields->count(); ++index) {
        if (zip.match(fields->itemText(index)).hasMatch()) {
            fields->setCurrentIndex(index);
            return;
        }
    }
    // Without a likely field, or with no fields at all, "Zip" is added and selected, so that the
    // box does not start out empty or on an unrelated field.
    fields->addItem(QStringLiteral("Zip"));
    fields->setCurrentIndex(fields->count() - 1);
}

}  // namespace

IntelligentMailDialog::IntelligentMailDialog(const QStringList &fields, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IntelligentMailDialog"));
    setWindowTitle(tr("Insert Intelligent Mail Barcode"));
    AttachHelpPage(this, QStringLiteral("postal.html"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    identifier_ = Explain(DigitsEdit(2, QStringLiteral("00"), this), "BarcodeIdentifier", tr("Barcode identifier"),
                          tr("Two digits the Postal Service assigns for presort information; the second is 0 to 4. "
                             "Use 00 unless your mail preparer says otherwise."));
    form->addRow(tr("&Barcode identifier:"), identifier_);
    service_ = Explain(DigitsEdit(3, QStringLiteral("270"), this), "ServiceType", tr("Service type"),
                       tr("Three digits for the class of mail and the services asked for, such as 270 for "
                          "First-Class Mail with address correction."));
    form->addRow(tr("&Service type:"), service_);
    mailer_ = Explain(DigitsEdit(9, QString(), this), "MailerIdentifier", tr("Mailer identifier"),
                      tr("The number the Postal Service gave you as a mailer: 6 digits, or 9 digits beginning "
                         "with 9."));
    form->addRow(tr("&Mailer identifier:"), mailer_);

    typedSerial_ = Explain(new QRadioButton(tr("Serial &number:"), this), "TypedSerial", tr("Serial number"),
                           tr("Every envelope carries the serial number typed beside."));
    serial_ = Explain(DigitsEdit(9, QString(), this), "SerialNumber", tr("Serial digits"),
                      tr("9 digits after a 6-digit mailer identifier, 6 digits after a 9-digit one."));
    numberEach_ = Explain(new QRadioButton(tr("N&umber each envelope"), this), "NumberEachEnvelope",
                          tr("Number each envelope"),
                          tr("Each envelope of a merge takes its record's number as its serial, so that every "
                             "piece is told apart."));
    auto *serialRow = new QHBoxLayout;
    serialRow->addWidget(typedSerial_);
    serialRow->addWidget(serial_);
    serialRow->addWidget(numberEach_);
    form->addRow(tr("Serial:"), serialRow);
    // The radio buttons all have the dialog as parent, and Qt would treat them as one exclusive
    // set: choosing a routing would undo the choice of serial. A group for each question keeps the
    // two choices independent.
    auto *serialGroup = new QButtonGroup(this);
    serialGroup->addButton(typedSerial_);
    serialGroup->addButton(numberEach_);
    numberEach_->setChecked(true);

    noRouting_ = Explain(new QRadioButton(tr("N&one"), this), "NoRouting", tr("No routing code"),
                         tr("The barcode carries no ZIP Code."));
    typedRouting_ = Explain(new QRadioButton(tr("&ZIP Code:"), this), "TypedRouting", tr("Typed routing code"),
                            tr("Every envelope carries the ZIP Code typed beside."));
    routing_ = Explain(DigitsEdit(11, QString(), this), "RoutingDigits", tr("ZIP Code digits"),
                       tr("The delivery address's ZIP Code: 5 digits, ZIP+4 as 9, or 11 with the delivery point."));
    fieldRouting_ = Explain(new QRadioButton(tr("&From the field:"), this), "FieldRouting",
                            tr("Routing code from a field"),
                            tr("Each envelope of a merge takes the ZIP Code of its record from the field chosen beside."));
    field_ = Explain(new QComboBox(this), "RoutingField", tr("Routing field"),
                     tr("The address list's field that holds the ZIP Code digits."));
    // A field name may also be typed, for a list whose fields are not on offer here.
    field_->setEditable(true);
    field_->addItems(fields);
    SelectRoutingField(field_);
    listButton_ = Explain(new QPushButton(tr("&List…"), this), "ListFields", tr("Fields of a list"),
                          tr("Offers the fields of an address list you choose."));
    // Push buttons in a dialog are auto-default, so with the focus here Enter would open the file
    // window instead of pressing OK.
    listButton_->setAutoDefault(false);
    auto *typedRow = new QHBoxLayout;
    typedRow->addWidget(typedRouting_);
    typedRow->addWidget(routing_);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(fieldRouting_);
    fieldRow->addWidget(field_, 1);
    fieldRow->addWidget(listButton_);
    auto *routingBox = new QVBoxLayout;
    routingBox->addWidget(noRouting_);
    routingBox->addLayout(typedRow);
    routingBox->addLayout(fieldRow);
    form->addRow(tr("Routing:"), routingBox);
    // The second exclusive set, apart from the serial's for the same reason.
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
    Explain(buttons_->button(QDialogButtonBox::Ok), "OkButton", tr("OK"),
            tr("Puts the barcode in the envelope's barcode clear zone."));
    Explain(buttons_->button(QDialogButtonBox::Cancel), "CancelButton", tr("Cancel"),
            tr("Closes the window without adding a barcode."));
    layout->addWidget(buttons_);
    // Nothing is checked again on accepting; the dialog relies on Update having disabled OK while
    // there is a problem.
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Connected only now that every control exists and has its first value: Update reads them all,
    // and a signal during the building would reach pointers not yet set. The call at the end
    // brings the enabled states and the message into line with those first values.
    for (QLineEdit *edit : {identifier_, service_, mailer_, serial_, routing_})
        connect(edit, &QLineEdit::textChanged, this, &IntelligentMailDialog::Update);
    connect(field_, &QComboBox::currentTextChanged, this, &IntelligentMailDialog::Update);
    for (QRadioButton *button : {typedSerial_, numberEach_, noRouting_, typedRouting_, fieldRouting_})
        connect(button, &QRadioButton::toggled, this, &IntelligentMailDialog::Update);
    connect(listButton_, &QPushButton::clicked, this, &IntelligentMailDialog::AddFieldsOfList);
    Update();
}

// Joins the parts with single spaces. For mailer 912345678, numbered envelopes and the typed ZIP
// Code 12345, the serial gets 15 - 9 = 6 digits and the caption reads "00 270 912345678 {Record:6}
// 12345". A routing code that is switched off or empty is left out altogether, without a trailing
// space.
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

// The checks follow the order of the form and the first failure is returned, so the user sees one
// message at a time. Later checks count on the earlier ones having passed.
QString IntelligentMailDialog::Problem() const
{
    if (identifier_->text().size() != 2)
        return tr("The barcode identifier has 2 digits.");
    // Index 1 exists because any length but 2 has returned above, and comparing characters is
    // enough because the edit takes only digits.
    if (identifier_->text()[1] > u'4')
        return tr("The second digit of the barcode identifier must be 0 to 4.");
    if (service_->text().size() != 3)
        return tr("The service type has 3 digits.");
    const QString mailer = mailer_->text();
    if (mailer.size() != 6 && mailer.size() != 9)
        return tr("The mailer identifier has 6 digits, or 9 beginning with 9.");
    // Length and first digit must agree: 123456789 has 9 digits without the leading 9 and gets the
    // first message, 912345 has the 9 but only 6 digits and gets the second, and 123456 passes.
    if ((mailer.size() == 9) != mailer.startsWith(u'9'))
        return mailer.size() == 9 ? tr("A 9-digit mailer identifier begins with 9.")
                                  : tr("A 6-digit mailer identifier never begins with 9.");
    // Only a typed serial can have the wrong length; for numbered envelopes Caption works out the
    // width from the mailer identifier by the same subtraction.
    if (typedSerial_->isChecked() && serial_->text().size() != 15 - mailer.size())
        return tr("After a %1-digit mailer identifier the serial number has %2 digits.")
            .arg(mailer.size())
            .arg(15 - mailer.size());
    // An empty ZIP Code is refused here as well, although Caption would simply leave it out:
    // whoever wants none chooses "None".
    if (typedRouting_->isChecked()) {
        const qsizetype digits = routing_->text().size();
        if (digits != 5 && digits != 9 && digits != 11)
            return tr("The ZIP Code has 5, 9 or 11 digits.");
    }
    if (fieldRouting_->isChecked()) {
        const QString name = field_->currentText().trimmed();
        // The name goes between braces in the caption, so a brace of its own would end the
        // placeholder early or blur where it starts.
        if (name.isEmpty() || name.contains(u'{') || name.contains(u'}'))
            return tr("Choose the address list's field that holds the ZIP Code.");
    }
    // What the typed parts give, every envelope's own parts aside.
    QString tracking = Caption();
    // Record placeholders must be filled before the next line removes whatever stands in braces,
    // or the serial would be missing. "00 270 123456 {Record:9} {Zip}" becomes "00 270 123456
    // 000000000" and a space. The ZIP Codes in the records themselves are thus not checked here.
    tracking.replace(QRegularExpression(QStringLiteral("\\{Record:(\\d+)\\}")), QString(15 - mailer.size(), u'0'));
    tracking.remove(QRegularExpression(QStringLiteral("\\{[^}]*\\}")));
    // The encoder's error serves as the message, and an empty one means that the choices are
    // accepted.
    return IntelligentMail::Encode(tracking).error;
}

// Works out everything afresh from the controls, so it may run any number of times; choosing
// another radio button runs it twice, as the one switched off signals too. Disabled inputs keep
// their text, which comes back into use when their button is chosen again, and meanwhile Caption
// and Problem pass over it.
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
        // Loaded before the box is cleared, so a list that cannot be read leaves the former fields
        // and the choice among them as they were. Only the field names are taken; the list itself
        // is dropped at the end of the block.
        const MergeList list = LoadMergeList(dialog.selectedFiles().first());
        // Clearing and refilling change the current text, and each such change runs Update, so the
        // message and the OK button follow the new field without a call here.
        field_->clear();
        field_->addItems(list.FieldNames());
        SelectRoutingField(field_);
    } catch (const MergeError &error) {
        // The message stays until the next change of an input runs Update, which writes over it.
        problem_->setText(error.Message());
    }
}
