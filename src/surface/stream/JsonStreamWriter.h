#pragma once

#include <QList>
#include <QStringView>
#include <cstdint>

class QTextStream;

// Writes JSON text as it goes, four spaces a level, for output too large to build first.
// Inside an object every value follows its Key; inside an array values follow each other.
class JsonStreamWriter {
public:
    explicit JsonStreamWriter(QTextStream &out);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(QStringView name);

    void Integer(std::int64_t number);
    void Boolean(bool truth);
    void String(QStringView text);
    // The shortest decimal that reads back as the same single-precision value.
    void Single(float number);
    void Null();

private:
    void BeforeValue();
    void Close(char bracket);
    void NewLine();
    void Quoted(QStringView text);

    QTextStream &out_;
    // Per open object or array: whether it holds a member yet.
    QList<bool> filled_;
    bool afterKey_ = false;
};
