#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

/// A page that takes assemblies from a list or from a file set.
class TSandCastleAssembliesFrame : public TToolPage {
protected:
    using TToolPage::TToolPage;

    void AssembliesGroup(const QString& title, QRadioButton* useList, QLineEdit* edit, TMemo* memo,
                         const QString& useSetProperty, const QString& setProperty);
};

class TSandCastleMRefBuilderFrame : public TSandCastleAssembliesFrame {
public:
    TSandCastleMRefBuilderFrame();
};

class TSandCastleMRefBuilderOptionsFrame : public TSandCastleAssembliesFrame {
public:
    TSandCastleMRefBuilderOptionsFrame();
};

class TSandCastleBuildAssemblerFrame : public TPropertyPage {
public:
    TSandCastleBuildAssemblerFrame();
};

class TSandCastleXslTransformFrame : public TToolPage {
public:
    TSandCastleXslTransformFrame();
};

class TSandCastleXslTransformArgumentsFrame : public TPropertyPage {
public:
    TSandCastleXslTransformArgumentsFrame();
};

class TSandCastleOptionsFrame : public TOptionsPage {
public:
    TSandCastleOptionsFrame();
};

} // namespace Ox
