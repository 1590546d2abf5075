#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

// Address lists come as UTF-8, with or without a byte order mark, or from older programs as
// Windows-1252; bytes that are not valid UTF-8 are read as the latter. UTF-16 is known by
// its byte order mark, or without one by its NUL bytes.
QString DecodeSourceText(const QByteArray &bytes);

// How the whole of a list's bytes is read, as DecodeSourceText would decide it.
struct SourceEncoding {
    // UTF-16, told by its byte order mark or by its NUL bytes.
    std::optional<QStringConverter::Encoding> marked;
    bool windows1252 = false;
};

// Reads the device from its start to its end, then rewinds it; the device must be seekable.
// progress is told the bytes read so far after each piece.
SourceEncoding DetectSourceEncoding(QIODevice &device, const std::function<void(qint64)> &progress = {});

// The text of a seekable device from its start, decoded a piece at a time, so that reading
// costs the same for every character however long the lines and fields are.
class SourceTextReader {
public:
    SourceTextReader(QIODevice &device, const SourceEncoding &encoding,
                     const std::function<void(qint64)> &progress = {});
    ~SourceTextReader();
    SourceTextReader(const SourceTextReader &) = delete;
    SourceTextReader &operator=(const SourceTextReader &) = delete;

    bool AtEnd() { return position_ >= text_.size() && !Fill(); }
    // The next character; only when not AtEnd.
    QChar Peek() const { return text_[position_]; }
    QChar Get() { return text_[position_++]; }
    // The lines as QString::split at "\r\n", "\n" and "\r" gives them: a text ending in a
    // line break ends in an empty line, and an empty text is one empty line. False once
    // every line was given.
    bool ReadLine(QString &line);
    // The rest of the text.
    QString ReadAll();

private:
    bool Fill();

    QIODevice &device_;
    SourceEncoding encoding_;
    std::function<void(qint64)> progress_;
    std::unique_ptr<QStringDecoder> decoder_;
    QByteArray bytes_;
    QString text_;
    // A high surrogate that ended a piece, waiting for its partner in the next.
    QString heldBack_;
    qsizetype position_ = 0;
    bool started_ = false;
    bool linesDone_ = false;
};
