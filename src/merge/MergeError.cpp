/*
 * Keeps a UTF-8 copy so what() returns a lasting pointer.
 */
#include "merge/MergeError.h"

MergeError::MergeError(const QString &message) : message_(message), utf8_(message.toUtf8()) {}
