/*
 * Declares the property pages of the assembly info actions; two of them override the write step to
 * drop blank list entries.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TAssemblyInfoUpdaterFrame : public TPropertyPage {
public:
    TAssemblyInfoUpdaterFrame();

    void WriteActionData(TOxAction& action) override;

private:
    void AddFile();

    // Made by its initializer, so it exists before the constructor body places it in a group.
    TMemo* memFiles = Memo("memFiles", "Selection");
};

class TAssemblyInfoUpdaterEntriesFrame : public TPropertyPage {
public:
    TAssemblyInfoUpdaterEntriesFrame();

    void WriteActionData(TOxAction& action) override;
};

class TAssemblyInfoToPropSetFrame : public TPropertyPage {
public:
    TAssemblyInfoToPropSetFrame();
};

} // namespace Ox
