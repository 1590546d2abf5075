/*
 * Turns the stored properties of a design object into members of a JSON object. WriteObjectJson
 * opens the object, writes its class name and passes a JsonPropertyWriter to
 * WriteObjectProperties; the Put methods then write a key followed by one value. The
 * JsonStreamWriter is held by reference, so it must outlive the property writer.
 */
#include "surface/stream/JsonPropertyWriter.h"

#include "objects/TGGraphicControl.h"
#include "surface/stream/JsonStreamWriter.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/PictureData.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"

JsonPropertyWriter::JsonPropertyWriter(JsonStreamWriter &json) : PropertySink(Defaults::Put), json_(json) {}

void JsonPropertyWriter::PutInteger(const QString &name, std::int32_t value)
{
    json_.Key(name);
    json_.Integer(value);
}

void JsonPropertyWriter::PutBoolean(const QString &name, bool value)
{
    json_.Key(name);
    json_.Boolean(value);
}

void JsonPropertyWriter::PutColor(const QString &name, TColor value)
{
    json_.Key(name);
    json_.Integer(value);
}

void JsonPropertyWriter::PutString(const QString &name, const QString &value)
{
    json_.Key(name);
    json_.String(value);
}

void JsonPropertyWriter::PutIdentifier(const QString &name, QLatin1String identifier)
{
    json_.Key(name);
    json_.String(QString(identifier));
}

void JsonPropertyWriter::PutFontStyles(const QString &name, const QStringList &members)
{
    PutStrings(name, members);
}

// The nested object stays open until EndContained, so whatever is put in between becomes its
// member. The two calls must pair up, or the brackets no longer balance.
void JsonPropertyWriter::BeginContained(const QString &name)
{
    json_.Key(name);
    json_.BeginObject();
}

void JsonPropertyWriter::EndContained()
{
    json_.EndObject();
}

void JsonPropertyWriter::PutStrings(const QString &name, const QStringList &lines)
{
    json_.Key(name);
    json_.BeginArray();
    for (const QString &line : lines)
        json_.String(line);
    json_.EndArray();
}

void JsonPropertyWriter::PutPicture(const QString &name, const PictureData &picture, QSize naturalSize)
{
    json_.Key(name);
    if (picture.IsEmpty()) {
        // The key is already out, so an empty picture still has to supply a value.
        json_.Null();
        return;
    }
    json_.BeginObject();
    json_.Key(QStringLiteral("Class"));
    json_.String(picture.graphicClass);
    json_.Key(QStringLiteral("Width"));
    json_.Integer(naturalSize.width());
    json_.Key(QStringLiteral("Height"));
    json_.Integer(naturalSize.height());
    json_.EndObject();
}

void WriteObjectJson(JsonStreamWriter &json, const StreamClasses &classes, const TGGraphicControl &object)
{
    // The lookup comes before any output, so an unregistered class throws without leaving a
    // half-written object behind.
    const StreamClass *kind = classes.Find(object.ClassName());
    if (!kind)
        throw StreamError::ClassNotFound(object.ClassName());
    json.BeginObject();
    json.Key(QStringLiteral("Class"));
    json.String(kind->name);
    JsonPropertyWriter properties(json);
    WriteObjectProperties(properties, *kind, object);
    json.EndObject();
}
