/*
 * Turns a print call into a call of the test's callback, which may be unset; calling an empty
 * std::function would throw.
 */
#include "ActingObject.h"

void ActingObject::PrintOnReport(TBaseReport &, double, double)
{
    if (WhileDrawn)
        WhileDrawn();
}
