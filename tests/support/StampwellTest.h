#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Failures show Qt strings as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '"' << texts.join(QStringLiteral("\", \"")).toStdString() << '"';
}

// Every test gets a data folder of its own, so settings, clipboard and documents never leak
// between tests or into the user's home.
class StampwellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString DataPath(const QString &name) const;

    QTemporaryDir home_;
};

// Runs posted events (frame re-fits, deferred deletes) as the event loop would between
// user actions.
void Settle();
