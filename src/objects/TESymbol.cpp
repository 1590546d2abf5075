/*
 * Takes its behaviour from TGSymbolLabel and adds just the constructor.
 */
#include "objects/TESymbol.h"

TESymbol::TESymbol(QWidget *parent) : TGSymbolLabel(parent) {}
