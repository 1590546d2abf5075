#pragma once

#include "surface/stream/PropertySink.h"

class JsonStreamWriter;
class StreamClasses;
class TGGraphicControl;

// Puts every stored property, defaults included, as members of the JSON object being
// written: numbers, booleans and names as they are, colours as their 0x00BBGGRR number,
// font styles and lines as arrays, a contained object as an object and a picture as its
// class and natural size (null without one).
class JsonPropertyWriter : public PropertySink {
public:
    explicit JsonPropertyWriter(JsonStreamWriter &json);

protected:
    void PutInteger(const QString &name, std::int32_t value) override;
    void PutBoolean(const QString &name, bool value) override;
    void PutColor(const QString &name, TColor value) override;
    void PutString(const QString &name, const QString &value) override;
    void PutIdentifier(const QString &name, QLatin1String identifier) override;
    void PutFontStyles(const QString &name, const QStringList &members) override;
    void BeginContained(const QString &name) override;
    void EndContained() override;
    void PutStrings(const QString &name, const QStringList &lines) override;
    void PutPicture(const QString &name, const PictureData &picture, QSize naturalSize) override;

private:
    JsonStreamWriter &json_;
};

// One design object as a JSON object: "Class", then what a document stores of it, in stored
// order. An unregistered class is refused as the writer refuses it.
void WriteObjectJson(JsonStreamWriter &json, const StreamClasses &classes, const TGGraphicControl &object);
