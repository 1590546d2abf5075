/*
 * Builds the program's windows one at a time and fails with a list of the controls that have no
 * help text. A table pairs a test name with a factory, and the parameterized test takes one entry,
 * shows the window and lets events settle before it looks. The search goes through all descendant
 * widgets, keeps those a user operates and adds a line for each missing text, so an empty list is
 * a pass. The printer device and the label belong to the test object and are offered to each
 * factory, whether or not its window needs them.
 */
#include "app/IntelligentMailDialog.h"
#include "app/TMainForm.h"
#include "app/TMergeDialog.h"
#include "app/TSplashform.h"
#include "dialogs/TGFont3DEffects.h"
#include "dialogs/TGImageBrowser.h"
#include "dialogs/TGetLabelText.h"
#include "dialogs/TGetSymbol.h"
#include "dialogs/TMultiLineTextEditor.h"
#include "envelope/TEnvelopeFeed.h"
#include "print/CalibrationDialog.h"
#include "objects/TELabel.h"
#include "platform/widgets/WhatsThis.h"
#include "report/PrintSetupDialog.h"
#include "report/PrinterDevice.h"

#include "PrinterDeviceFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Compound controls are ruled out first, because their inner line edits, buttons and lists would
// pass the class test at the end.
bool IsControl(const QWidget *widget)
{
    // Qt's own parts (the menu bar's overflow button, a combo box's list, a tree's header)
    // belong to the control that holds them.
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // The walk starts at the parent, so a spin box itself still counts while the line edit inside
    // it does not. It stops at the nearest window.
    for (const QWidget *holder = widget->parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget())
        if (qobject_cast<const QComboBox *>(holder) || qobject_cast<const QAbstractSpinBox *>(holder)
            || qobject_cast<const QAbstractItemView *>(holder))
            return false;
    // A combo box's drop-down list sits in a popup window of its own, where the walk above ends
    // before it reaches the combo box.
    if (widget->window()->inherits("QComboBoxPrivateContainer"))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget);
}

QString Describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
}

// Each control a user can reach and what it lacks: a "What's this?" text, an accessible name,
// an accessible description.
QStringList WhatControlsLack(QWidget *window)
{
    QStringList lacking;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!IsControl(widget))
            continue;
        if (WhatsThisText(widget).isEmpty())
            lacking << Describe(widget) + QStringLiteral(": What's this?");
        // Qt keeps this interface in its own cache, so it is not deleted here. A widget without
        // one counts as lacking both name and description.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            lacking << Describe(widget) + QStringLiteral(": accessible name");
        if (!accessible || accessible->text(QAccessible::Description).trimmed().isEmpty())
            lacking << Describe(widget) + QStringLiteral(": accessible description");
    }
    return lacking;
}

// The caller owns the widget that make returns.
struct WindowCase {
    const char *name;
    std::function<QWidget *(PrinterDevice &device, TELabel &label)> make;
};

const WindowCase kWindows[] = {
    {"MainWindow", [](PrinterDevice &, TELabel &) -> QWidget * { return new TMainForm; }},
    {"About", [](PrinterDevice &, TELabel &) -> QWidget * { return new TSplashform; }},
    {"FeedMethod", [](PrinterDevice &, TELabel &) -> QWidget * { return new TEnvelopeFeed; }},
    {"TextEffects", [](PrinterDevice &, TELabel &label) -> QWidget * { return new TGFont3DEffects(label); }},
    {"ClipArt", [](PrinterDevice &, TELabel &) -> QWidget * { return new TGImageBrowser; }},
    {"SingleLineText", [](PrinterDevice &, TELabel &) -> QWidget * { return new TGetLabelText; }},
    {"Symbols", [](PrinterDevice &, TELabel &) -> QWidget * { return new TGetSymbol; }},
    {"MultiLineText", [](PrinterDevice &, TELabel &) -> QWidget * { return new TMultiLineTextEditor; }},
    // The dialog is the window's child, so the window holds its controls too.
    {"MergePrint",
     [](PrinterDevice &, TELabel &) -> QWidget * {
         // The form is returned and deletes the dialog as its child, so the dialog's pointer need
         // not be kept.
         auto *form = new TMainForm;
         new TMergeDialog(*form);
         return form;
     }},
    {"PrinterSetup", [](PrinterDevice &device, TELabel &) -> QWidget * { return new PrintSetupDialog(device); }},
    {"CalibratePrinter", [](PrinterDevice &, TELabel &) -> QWidget * { return new CalibrationDialog; }},
    {"IntelligentMailBarcode",
     [](PrinterDevice &, TELabel &) -> QWidget * { return new IntelligentMailDialog({"Name", "Zip"}); }},
};

class WhatsThisCoverageTest : public PrinterDeviceFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Only the text effects window uses it; the other factories ignore it.
    TELabel label_;
};

}  // namespace

// Every control of every window tells what it does: through "What's this?", and to a screen
// reader through its accessible name and description.
TEST_P(WhatsThisCoverageTest, EveryControlSaysWhatItDoes)
{
    // Local to the test body, so the window is gone before the label and the device it may refer
    // to.
    std::unique_ptr<QWidget> window(GetParam().make(*device_, label_));
    window->show();
    Settle();
    EXPECT_EQ(WhatControlsLack(window.get()), QStringList());
}

// The window names become part of the test names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WhatsThisCoverageTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.name); });
