#pragma once

#include <QString>

// A number written as the C locale writes it ("-1.5", "4.125") in the form the windows show
// numbers in, the default locale's ("-1,5" in German). Stored files and the command line keep
// the C form.
QString ShownNumber(const QString &written);
