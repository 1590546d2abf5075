/*
 * Chooses the language of the interface and keeps its translations installed for as long as an
 * InterfaceLanguage object lives. FromEnvironment gathers the wishes, and Choose matches them
 * against Available, which reads the languages off the names of the built-in catalogues. The
 * constructor installs the translators and sets the help language, and the destructor undoes both.
 * The application object must therefore exist before it and outlive it.
 */
#include "app/InterfaceLanguage.h"

#include "platform/widgets/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QString kSourceLanguage = QStringLiteral("en");
const QString kTranslationsFolder = QStringLiteral(":/translations");
const QString kProgramCatalogue = QStringLiteral("stampwell_");

QString Catalogue(const QString &language)
{
    return kProgramCatalogue + language + QStringLiteral(".qm");
}

// "de-CH", "de_CH.UTF-8" and "de" all speak "de".
QString LanguagePart(const QString &name)
{
    // Without a separator indexOf gives -1, and left(-1) returns the whole name.
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return name.left(end).toLower();
}

}  // namespace

QStringList InterfaceLanguage::Available()
{
    QStringList languages{kSourceLanguage};
    const QStringList catalogues = QDir(kTranslationsFolder).entryList({kProgramCatalogue + QStringLiteral("*.qm")},
                                                                      QDir::Files, QDir::Name);
    // "stampwell_de.qm" loses its first 10 characters and then the 3 of ".qm", which leaves "de".
    for (const QString &catalogue : catalogues)
        languages.append(catalogue.mid(kProgramCatalogue.size()).chopped(3));
    return languages;
}

QString InterfaceLanguage::Choose(const QStringList &preferred)
{
    const QStringList available = Available();
    for (const QString &name : preferred) {
        const QString language = LanguagePart(name);
        // "C" and "POSIX" name no language; whatever follows them was never meant.
        if (language == QLatin1String("c") || language == QLatin1String("posix"))
            break;
        if (available.contains(language))
            return language;
    }
    return kSourceLanguage;
}

QString InterfaceLanguage::FromEnvironment()
{
    // A forced language the program does not speak leads to English, not on to the locale's
    // languages. Blanks alone count as not set.
    const QString forced = qEnvironmentVariable("STAMPWELL_LANGUAGE").trimmed();
    if (!forced.isEmpty())
        return Choose({forced});
    return Choose(QLocale::system().uiLanguages());
}

InterfaceLanguage::InterfaceLanguage(const QString &language) : language_(language)
{
    SetHelpLanguage(language_ == kSourceLanguage ? QString() : language_);
    if (language_ == kSourceLanguage)
        return;
    auto load = [this](const QString &name, const QString &folder) {
        // The application does not take ownership of a translator, so translators_ keeps those
        // installed. One that fails to load is deleted here without a message, and its texts stay
        // untranslated.
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            translators_.push_back(std::move(translator));
    };
    // Qt's texts first: a later translator is asked first, so the program's own win where
    // both translate the same words.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    load(QStringLiteral("qtbase_") + language_, qtFolder);
    load(Catalogue(language_), kTranslationsFolder);
}

InterfaceLanguage::~InterfaceLanguage()
{
    // Taken out while they still exist; translators_ deletes them only after this body.
    for (const std::unique_ptr<QTranslator> &translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    SetHelpLanguage(QString());
}
