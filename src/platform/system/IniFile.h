#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <stdexcept>

// Raised by every write that cannot replace the settings file; Message() is what the
// user is shown: the path and the system's reason.
class IniWriteError : public std::runtime_error {
public:
    IniWriteError(const QString &path, const QString &reason);
    QString Message() const;
    QString Path() const { return path_; }

private:
    QString path_;
    QString reason_;
};

// A settings file in the private-profile layout: "[Section]" lines, then "Key=Value"
// lines. Section and key names match without regard to case; the first of duplicate
// sections or keys wins, and a duplicate section is never read. Every read looks at the
// file as it is now and every write replaces the whole file at once, or leaves it as it was
// when the write fails. A line of UTF-8 reads as such and any other as Windows-1252 (UTF-16
// is known by its byte order mark); lines a write does not change keep their bytes, and
// the lines it writes are UTF-8 (UTF-16 in such a file). A file that is not a regular one,
// or is too large to be settings, reads as missing and is never replaced.
class IniFile {
public:
    explicit IniFile(QString fileName);

    QString FileName() const { return fileName_; }

    static constexpr int kMaximumStringLength = 1023;

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    // Throw IniWriteError when the file cannot be replaced.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);

    // The values of every key line of the first section of that name, in file order (the
    // text after each line's first "=").
    QStringList ReadSectionValues(const QString &section) const;
    // Replaces every section of that name by one holding these keys and values, in order,
    // where the first one stood (at the end when there was none), in a single write.
    void WriteSection(const QString &section, const QList<std::pair<QString, QString>> &entries);

private:
    QString fileName_;
};
