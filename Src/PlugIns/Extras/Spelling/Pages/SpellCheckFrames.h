/*
 * Declares the three spell-check pages, whose constructors build their controls.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TSpellCheckSourceFrame : public TPropertyPage {
public:
    TSpellCheckSourceFrame();
};

class TSpellCheckOptionsFrame : public TPropertyPage {
public:
    TSpellCheckOptionsFrame();
};

class TSpellCheckDictionaryFrame : public TPropertyPage {
public:
    TSpellCheckDictionaryFrame();

private:
    // The dictionary added last, or a starting folder before that.
    QString FLastDictionary;
};

} // namespace Ox
