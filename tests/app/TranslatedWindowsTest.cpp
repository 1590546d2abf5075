/*
 * Opens the program's windows in a given interface language and checks what they show: no English
 * where the translation says otherwise, no Alt letter taken twice, no caption cut off. Each check
 * walks the window's widget tree and returns a list of complaints, which a test compares with an
 * empty list so that a failure prints them. kWindows makes the windows and the fixture pairs them
 * with languages: SetUp installs the language, Open creates and shows the window, TearDown undoes
 * this in reverse. A separate fixture checks the texts that Qt itself supplies.
 */
#include "app/IntelligentMailDialog.h"
#include "app/InterfaceLanguage.h"
#include "app/TMainForm.h"
#include "app/TMergeDialog.h"
#include "app/TSplashform.h"
#include "dialogs/TGFont3DEffects.h"
#include "dialogs/TGImageBrowser.h"
#include "dialogs/TGetLabelText.h"
#include "dialogs/TGetSymbol.h"
#include "dialogs/TMultiLineTextEditor.h"
#include "envelope/CustomEnvelopeSizeDialog.h"
#include "envelope/TChooseEnvelopeLayout.h"
#include "envelope/TCreateEnvelope.h"
#include "envelope/TEnvelopeFeed.h"
#include "envelope/TEnvelopePrePrint.h"
#include "objects/TELabel.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/WhatsThis.h"
#include "print/CalibrationDialog.h"
#include "print/TPreviewForm.h"
#include "report/PrintSetupDialog.h"
#include "report/PrinterDevice.h"

#include "Mnemonics.h"
#include "PrinterDeviceFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The program's English texts that a language says otherwise, read from its .ts file: a
// window showing one of them has a text the translation missed.
QSet<QString> EnglishOnlyTexts(const QString &language)
{
    QFile file(QStringLiteral(STAMPWELL_SOURCE_DIR "/translations/stampwell_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QSet<QString> sources;
    QSet<QString> translations;
    QString source;
    // Relies on the source element coming before its translation in a message: source still holds
    // the last text read when the translation arrives.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == QLatin1String("translation")) {
            // Child elements are included, so the plural forms of a translation are read as one
            // run of text instead of raising an error.
            const QString translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            const QString shown = WithoutMnemonic(source).trimmed();
            translations.insert(WithoutMnemonic(translation).trimmed());
            // Texts with a % are left out because a window shows them with the values filled in,
            // so they would not match as a whole. Single characters say too little to tell one
            // language from another. A text translated by itself is no sign of leftover English
            // either.
            if (!source.contains(QLatin1Char('%')) && shown.size() > 1 && WithoutMnemonic(translation).trimmed() != shown)
                sources.insert(shown);
        }
    }
    // A word both languages share ("Position", "Information") is no English left over.
    return sources - translations;
}

// Collects an action's texts and, through its submenu, those of the items below it, calling itself
// for as many levels as the menus have.
void AddActionTexts(const QAction *action, QStringList &texts)
{
    texts << action->text() << action->toolTip() << action->whatsThis() << action->statusTip();
    if (const QMenu *menu = action->menu()) {
        texts << menu->title();
        for (const QAction *item : menu->actions())
            AddActionTexts(item, texts);
    }
}

// Every text a user can meet on the window and its children: captions, titles, list items,
// column heads, hints, "What's this?" and what a screen reader says.
QStringList TextsOf(QWidget *window)
{
    QStringList texts;
    // findChildren returns descendants alone, so the window is put in front to have its own title
    // and hints checked too.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        texts << widget->windowTitle() << widget->toolTip() << widget->statusTip() << WhatsThisText(widget)
              << widget->accessibleName() << widget->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A label may hold rich text. Its markup would keep it from matching an English text,
            // so the plain text is added beside the raw one: "<b>Size</b>" also gives "Size".
            QTextDocument document;
            document.setHtml(label->text());
            texts << label->text() << document.toPlainText();
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            texts << box->title();
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int index = 0; index < combo->count(); ++index)
                texts << combo->itemText(index);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->placeholderText();
        // Item texts belong to the model, not to child widgets, so the walk over the widgets would
        // not meet them. Headings are read for every column, rows from the first column of the top
        // level.
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->headerData(column, Qt::Horizontal).toString();
            // The limit of 100 rows keeps a long list from slowing the check. An English text
            // further down is not looked at.
            for (int row = 0; row < std::min(model->rowCount(), 100); ++row)
                texts << model->index(row, 0).data().toString() << model->index(row, 0).data(Qt::ToolTipRole).toString();
        }
        if (auto *browser = qobject_cast<QTextBrowser *>(widget))
            texts << browser->documentTitle();
        for (const QAction *action : widget->actions())
            AddActionTexts(action, texts);
    }
    return texts;
}

// Texts are stripped of mnemonic and outer spaces just as EnglishOnlyTexts strips its own, or
// "&Close" would not match "Close". A text counts only when it matches as a whole, and is reported
// once however many widgets show it.
QStringList EnglishLeftOn(QWidget *window, const QSet<QString> &englishOnly)
{
    QStringList left;
    for (const QString &text : TextsOf(window)) {
        const QString shown = WithoutMnemonic(text).trimmed();
        if (englishOnly.contains(shown) && !left.contains(shown))
            left << shown;
    }
    return left;
}

// Names a widget in a complaint by class, object name and caption. The three go into a single arg
// call, so a "%1" within a caption stays as it is and is not taken for a placeholder.
QString Describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), WithoutMnemonic(text));
}

// Asks whether the widget would be visible once its window is, so the answer does not depend on
// the window being on screen. Names starting with "qt_" are those Qt gives to its internal
// widgets, which are left out.
bool Shows(const QWidget *widget)
{
    return widget->isVisibleTo(widget->window()) && !widget->objectName().startsWith(QLatin1String("qt_"));
}

// How wide and tall a caption is in the widget's font, its lines one under another.
QSize TextSize(const QWidget *widget, const QString &text)
{
    // With TextShowMnemonic the & that marks a letter adds no width, as it is not drawn. Without
    // the flag "&Print" would measure wider than what the control shows.
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// The captions that do not fit the controls showing them at the controls' fonts, and the
// controls that reach out of the window or box holding them.
QStringList WhatIsCutOff(QWidget *window)
{
    QStringList cut;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!Shows(widget))
            continue;
        QString text;
        bool fits = true;
        // Each kind of control keeps its caption in a different part of itself, so each branch
        // asks the label or the style for the room left to the text. A widget without a caption
        // ends in the last else and is skipped altogether, the check against its holder included.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            if (text.isEmpty() || !label->pixmap().isNull())
                continue;
            // A wrapping label can always be made narrower by growing taller, so the question is
            // whether its height is enough at the width it has. Without wrapping, both directions
            // must hold the size hint.
            if (label->wordWrap())
                fits = label->heightForWidth(label->width()) <= label->height();
            else
                fits = label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
        } else if (auto *check = qobject_cast<QCheckBox *>(widget); check && !check->text().isEmpty()) {
            text = check->text();
            QStyleOptionButton option;
            option.initFrom(check);
            // The contents rectangle leaves out the box that is ticked and the gap beside it, so
            // comparing with the whole width would let a cut-off caption pass. The height is
            // compared with the whole control.
            const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            fits = TextSize(check, text).width() <= room.width() && TextSize(check, text).height() <= check->height();
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget); radio && !radio->text().isEmpty()) {
            text = radio->text();
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            fits = TextSize(radio, text).width() <= room.width() && TextSize(radio, text).height() <= radio->height();
        } else if (auto *push = qobject_cast<QPushButton *>(widget); push && !push->text().isEmpty()) {
            text = push->text();
            QStyleOptionButton option;
            option.initFrom(push);
            const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            // The icon shares the contents rectangle with the text, so its width and a gap of 4
            // pixels are taken off first: a 16 pixel icon leaves 80 of 100 pixels for the caption.
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            fits = TextSize(push, text).width() + icon <= room.width() && TextSize(push, text).height() <= push->height();
        } else if (auto *tool = qobject_cast<QToolButton *>(widget);
                   tool && !tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            text = tool->text();
            fits = TextSize(tool, text).width() <= tool->width() && TextSize(tool, text).height() <= tool->height();
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget); spin && !spin->text().isEmpty()) {
            text = spin->text();
            // The text is drawn in the line edit inside the spin box, beside the arrows, so that
            // edit's width is what counts, less 4 pixels of margin. A spin box without such an
            // edit is reported as not fitting.
            const QLineEdit *edit = spin->findChild<QLineEdit *>();
            fits = edit && spin->fontMetrics().horizontalAdvance(text) + 4 <= edit->width();
        } else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->currentText().isEmpty()) {
            text = combo->currentText();
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // initFrom fills in only what all widgets share, so the editable state is set by hand;
            // the style may place the edit field differently for it. Only the current item is
            // measured, not the rest of the list.
            option.editable = combo->isEditable();
            const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            fits = combo->fontMetrics().horizontalAdvance(text) <= room.width();
        } else if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->title().isEmpty()) {
            text = box->title();
            // Two average characters are added for the frame, which needs some room on either side
            // of the title.
            fits = TextSize(box, text).width() + 2 * box->fontMetrics().averageCharWidth() <= box->width();
        } else {
            continue;
        }
        if (!fits)
            cut << Describe(widget, text) + QStringLiteral(" is cut off");
        // A widget's geometry is in its parent's coordinates, so it can be held against the
        // parent's own rectangle: at x 150 and 60 wide it ends at 210 and reaches out of a holder
        // 200 wide. Windows are left out, since theirs is in screen coordinates. One widget can
        // get both complaints.
        const QWidget *holder = widget->parentWidget();
        if (holder && !widget->isWindow() && !holder->rect().contains(widget->geometry()))
            cut << Describe(widget, text) + QStringLiteral(" reaches out of its %1").arg(QLatin1String(holder->metaObject()->className()));
    }
    return cut;
}

// A null letter means the caption has no mnemonic. It must not be stored, or all captions without
// one would look like duplicates of each other.
void AddLetters(QChar letter, const QString &text, QMap<QChar, QStringList> &letters)
{
    if (!letter.isNull())
        letters[letter] << WithoutMnemonic(text);
}

// Turns each letter with more than one caption into a line such as "window Print: P for Print,
// Preview". The map is sorted, so the lines come in the same order on every run.
QStringList Duplicates(const QString &where, const QMap<QChar, QStringList> &letters)
{
    QStringList duplicates;
    for (auto letter = letters.begin(); letter != letters.end(); ++letter)
        if (letter.value().size() > 1)
            duplicates << QStringLiteral("%1: %2 for %3").arg(where, letter.key(), letter.value().join(QStringLiteral(", ")));
    return duplicates;
}

// Letters a key press with Alt would reach twice: within one menu, or within one window's
// controls and its menu bar's titles.
QStringList DuplicateMnemonics(QWidget *window)
{
    QStringList duplicates;
    // Each menu is a scope of its own, since its letters work only while it is open. Submenus are
    // found here as children too, so there is no need to follow the actions down.
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        QMap<QChar, QStringList> letters;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator() && action->isVisible())
                AddLetters(Mnemonic(action->text()), action->text(), letters);
        duplicates << Duplicates(QStringLiteral("menu ") + WithoutMnemonic(menu->title()), letters);
    }
    // Grouped by top-level window, because a dialog opened from this window is found among its
    // children, yet Alt reaches only the controls of the active window. The same letter in both is
    // no clash.
    QMap<QWidget *, QMap<QChar, QStringList>> windows;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // Hidden controls cannot be reached, so pages or fields that take turns may share a
        // letter. The window itself is always let through.
        if (widget != window && !Shows(widget))
            continue;
        QMap<QChar, QStringList> &letters = windows[widget->window()];
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            AddLetters(Mnemonic(button->text()), button->text(), letters);
        // A label's mnemonic moves the focus to its buddy; without a buddy it does nothing and
        // takes no letter.
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            AddLetters(Mnemonic(label->text()), label->text(), letters);
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            AddLetters(Mnemonic(box->title()), box->title(), letters);
        // The menu bar's titles share the Alt key with the window's controls, unlike the items
        // inside the menus, which were handled above.
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            for (const QAction *action : bar->actions())
                if (action->isVisible())
                    AddLetters(Mnemonic(action->text()), action->text(), letters);
    }
    for (auto each = windows.begin(); each != windows.end(); ++each)
        duplicates << Duplicates(QStringLiteral("window ") + each.key()->windowTitle(), each.value());
    return duplicates;
}

// One window to test: a name that becomes part of the test's name, and a function that makes the
// window. The caller owns the widget returned. Windows that need a printer or a label borrow the
// fixture's.
struct WindowCase {
    const char *name;
    std::function<QWidget *(PrinterDevice &device, TELabel &label)> make;
};

// A new window is covered by every test here once it has an entry. Names must be unique and made
// of letters, digits or underscores, as GoogleTest asks of the test names built from them.
const WindowCase kWindows[] = {
    {"MainWindow", [](PrinterDevice &, TELabel &) -> QWidget * { return new TMainForm; }},
    {"About", [](PrinterDevice &, TELabel &) -> QWidget * { return new TSplashform; }},
    {"FeedMethod", [](PrinterDevice &, TELabel &) -> QWidget * { return new TEnvelopeFeed; }},
    {"TextEffects", [](PrinterDevice &, TELabel &label) -> QWidget * { return new TGFont3DEffects(label); }},
    {"ClipArt", [](PrinterDevice &, TELabel &) -> QWidget * { return new TGImageBrowser; }},
    {"SingleLineText", [](PrinterDevice &, TELabel &) -> QWidget * { return new TGetLabelText; }},
    {"Symbols", [](PrinterDevice &, TELabel &) -> QWidget * { return new TGetSymbol; }},
    {"MultiLineText", [](PrinterDevice &, TELabel &) -> QWidget * { return new TMultiLineTextEditor; }},
    {"MergePrint",
     [](PrinterDevice &, TELabel &) -> QWidget * {
         // The dialog works on a main form, so the form is what goes back to the caller. The
         // dialog has to be shown here, since Open shows only the widget it is given.
         auto *form = new TMainForm;
         (new TMergeDialog(*form))->show();
         return form;
     }},
    {"PrinterSetup", [](PrinterDevice &device, TELabel &) -> QWidget * { return new PrintSetupDialog(device); }},
    {"CalibratePrinter", [](PrinterDevice &, TELabel &) -> QWidget * { return new CalibrationDialog; }},
    {"IntelligentMailBarcode",
     [](PrinterDevice &, TELabel &) -> QWidget * {
         return new IntelligentMailDialog({QStringLiteral("Name"), QStringLiteral("Zip")});
     }},
    {"EnvelopeSize",
     [](PrinterDevice &device, TELabel &) -> QWidget * { return new TChooseEnvelopeLayout(&device, true); }},
    {"CreateEnvelope", [](PrinterDevice &device, TELabel &) -> QWidget * { return new TCreateEnvelope(&device, true); }},
    {"CustomEnvelopeSize",
     [](PrinterDevice &, TELabel &) -> QWidget * {
         return new CustomEnvelopeSizeDialog(QString(), QSizeF(4.5, 9.25));
     }},
    {"PrintEnvelope", [](PrinterDevice &, TELabel &) -> QWidget * { return new TEnvelopePrePrint; }},
    {"Preview", [](PrinterDevice &, TELabel &) -> QWidget * { return new TPreviewForm; }},
    {"Help",
     [](PrinterDevice &, TELabel &) -> QWidget * {
         // This window comes from a shared accessor, not from new, but the fixture still deletes
         // it in TearDown. Instance must therefore not hand out the old window in the next case.
         ShowHelpContents();
         return HelpWindow::Instance();
     }},
};

// English is taken out because it is the source language: a search for leftover English has no
// meaning there.
QStringList Translations()
{
    QStringList languages = InterfaceLanguage::Available();
    languages.removeAll(QStringLiteral("en"));
    return languages;
}

// GoogleTest finds this by the type of its argument when it prints a parameter, so it has to stay
// in WindowCase's namespace. Without it, the struct would be printed as raw bytes.
void PrintTo(const WindowCase &window, std::ostream *out)
{
    *out << window.name;
}

// The windows as a user whose locale speaks the language meets them: its numbers and texts.
class TranslatedWindowsTest : public PrinterDeviceFixture,
                              public ::testing::WithParamInterface<std::tuple<QString, WindowCase>> {
protected:
    // The locale and the language are in place before Open makes a window, so the window is built
    // with them from the start and needs no switch afterwards.
    void SetUp() override
    {
        PrinterDeviceFixture::SetUp();
        QLocale::setDefault(QLocale(Language()));
        language_.emplace(Language());
    }

    // Takes things down in the reverse order: the window goes while its language, label and device
    // still exist, and the base fixture comes last. The default locale is global to the process,
    // so it is put back for the tests that follow.
    void TearDown() override
    {
        window_.reset();
        language_.reset();
        QLocale::setDefault(QLocale::system());
        PrinterDeviceFixture::TearDown();
    }

    QString Language() const { return std::get<0>(GetParam()); }

    // Makes, shows and settles the case's window before handing it out, as the checks read actual
    // widths and heights, which layouts set when the window is shown. The fixture keeps ownership;
    // the pointer holds until TearDown or another Open.
    QWidget *Open()
    {
        window_.reset(std::get<1>(GetParam()).make(*device_, label_));
        window_->show();
        Settle();
        return window_.get();
    }

    TELabel label_;
    // Optional so that it can start after the base fixture's SetUp and end before its TearDown,
    // rather than live as long as the test object.
    std::optional<InterfaceLanguage> language_;
    std::unique_ptr<QWidget> window_;
};

}  // namespace

TEST_P(TranslatedWindowsTest, NoEnglishTextIsLeft)
{
    EXPECT_EQ(EnglishLeftOn(Open(), EnglishOnlyTexts(Language())), QStringList());
}


TEST_P(TranslatedWindowsTest, EveryMnemonicIsUniqueInItsMenuOrWindow)
{
    EXPECT_EQ(DuplicateMnemonics(Open()), QStringList());
}

// Joins language and window into the test's name: "de" and "About" give "de_About".
std::string CaseName(const ::testing::TestParamInfo<std::tuple<QString, WindowCase>> &info)
{
    return std::get<0>(info.param).toStdString() + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Windows, TranslatedWindowsTest,
                         ::testing::Combine(::testing::ValuesIn(Translations()), ::testing::ValuesIn(kWindows)), CaseName);

// English, the language the windows are laid out for, as well as every translation.
class WindowsInEveryLanguageTest : public TranslatedWindowsTest {};

// This suite is separate because an instantiation applies to all tests of a suite: adding English
// to TranslatedWindowsTest would run the search for leftover English on it as well.
TEST_P(WindowsInEveryLanguageTest, EveryTextFitsItsControl)
{
    EXPECT_EQ(WhatIsCutOff(Open()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsInEveryLanguageTest,
                         ::testing::Combine(::testing::ValuesIn(InterfaceLanguage::Available()),
                                            ::testing::ValuesIn(kWindows)),
                         CaseName);

namespace {

// Needs only a language, no window or printer, so it builds on the plain test fixture and is run
// once for each translation.
class QtsOwnTextsTest : public StampwellTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        language_.emplace(GetParam());
    }

    void TearDown() override
    {
        language_.reset();
        StampwellTest::TearDown();
    }

    std::optional<InterfaceLanguage> language_;
};

}  // namespace

// The buttons of message boxes and Qt's own file dialog speak the language with the program.
TEST_P(QtsOwnTextsTest, StandardButtonsAndFileDialogsSpeakTheLanguage)
{
    // Written without mnemonics, so the texts found are stripped of theirs before they are
    // compared.
    const QStringList english{"Cancel", "Yes", "No", "Open", "Look in:", "File name:", "Files of type:"};
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    for (const QAbstractButton *button : box.buttons())
        EXPECT_FALSE(english.contains(WithoutMnemonic(button->text()))) << button->text().toStdString();

    QFileDialog dialog;
    // A native dialog belongs to the platform and has no Qt labels or buttons to look up. The open
    // mode is set because the accept button's caption depends on it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    Settle();
    QStringList shown;
    // These are the object names QFileDialog gives its own labels. The assertion ends the test if
    // one is not found, before the null pointer is used.
    for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const QLabel *label = dialog.findChild<QLabel *>(QLatin1String(name));
        ASSERT_TRUE(label) << name;
        shown << WithoutMnemonic(label->text());
    }
    for (const QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
        shown << WithoutMnemonic(button->text());
    for (const QString &text : shown)
        EXPECT_FALSE(english.contains(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, QtsOwnTextsTest, ::testing::ValuesIn(Translations()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });
