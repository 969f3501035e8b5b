#pragma once

#include "Host/Action.h"

namespace Ox {

/// Takes a list from a file or a typed text, and puts what it makes of it into a variable.
class TCustomTextListAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(bool UseFile MEMBER UseFile)
    Q_PROPERTY(QString SourceText MEMBER SourceText)
    Q_PROPERTY(bool ExpandVars MEMBER ExpandVars)
    Q_PROPERTY(TVariableName OutVariable MEMBER OutVariable)

public:
    QString FileName;
    bool UseFile = false;
    QString SourceText;
    bool ExpandVars = true;
    TVariableName OutVariable;

    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() final;

protected:
    virtual bool ProcessList() = 0;

    /// The text with its variables expanded, when that is asked for.
    QString ExpandSource(const QString& text) const;
    void SetOutput(const QString& text) const;
};

} // namespace Ox
