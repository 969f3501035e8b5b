#pragma once

#include "Action.h"
#include "FileSet.h"
#include "PropertySet.h"

namespace Ox {

/// The base of actions that work on one of the project's file sets.
class TFileSetBaseAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)

public:
    QString FileSetName;

    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

protected:
    virtual bool DoFileSetOperation(TFileSet& set) = 0;
};

/// The base of actions that work on one of the project's property sets.
class TPropertySetBaseAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(QString PropertySetName MEMBER PropertySetName)

public:
    QString PropertySetName;

    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

protected:
    virtual bool DoPropertySetOperation(TPropertySet& set) = 0;
};

} // namespace Ox
