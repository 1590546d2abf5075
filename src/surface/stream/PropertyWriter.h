#pragma once

#include "surface/stream/PropertySink.h"

#include <QList>
#include <QString>

class ValueWriter;

// Writes property records as documents hold them: a name, then a value, skipping values at
// their defaults. A contained object writes its own properties under "Owner.Property";
// its lines as "Name.Strings" and its picture as "Name.Data".
class PropertyWriter : public PropertySink {
public:
    explicit PropertyWriter(ValueWriter &values);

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
    void Record(const QString &name);

    ValueWriter &values_;
    QString prefix_;
    QList<qsizetype> ownerPrefixLengths_;
};
