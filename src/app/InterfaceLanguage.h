#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

// The language the windows speak: English, the language the texts are written in, or one
// the program carries translations for. Stored files and the command line's output never
// depend on it.
class InterfaceLanguage {
public:
    // "en" and the languages of the translations built into the program ("de", "fr" …).
    static QStringList Available();

    // The first of the user's languages, most preferred first (BCP 47 names such as "de-CH"
    // or "fr_FR"), that the program speaks; English when it speaks none of them.
    static QString Choose(const QStringList &preferred);

    // STAMPWELL_LANGUAGE when set, else the locale's languages (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG).
    static QString FromEnvironment();

    // Puts the program's texts, Qt's own (standard buttons, file and print dialogs) and the
    // help pages into language until destroyed; English installs nothing.
    explicit InterfaceLanguage(const QString &language);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    QString Language() const { return language_; }

private:
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};
