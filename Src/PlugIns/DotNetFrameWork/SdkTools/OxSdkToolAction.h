#pragma once

#include "Base/OxDotNetAction.h"

namespace Ox {

/// What the actions of this family need to turn their settings into arguments.
class TSdkToolAction : public TOxDotNetAction {
    Q_OBJECT

protected:
    using TOxDotNetAction::TOxDotNetAction;

    /// Adds the switch, which may be empty, with the expanded value. An empty value fails the step.
    void AddRequired(ICommandLineBuilder& builder, const QString& name, const QString& caption,
                     const QString& expression, TQuoteMode mode = TQuoteMode::KeepQuotes) const;
    /// An empty value adds nothing.
    void AddOptional(ICommandLineBuilder& builder, const QString& name, const QString& caption,
                     const QString& expression, TQuoteMode mode = TQuoteMode::KeepQuotes) const;

    /// With a warning, the project's folder stands in for one that comes out blank.
    QString ExpandWorkingDirectory(const QString& expression) const;
};

/// Runs a tool with a command line of the user's own, in a folder of the user's choice.
class TFreeOptionsToolAction : public TSdkToolAction {
    Q_OBJECT
    Q_PROPERTY(QString Options MEMBER Options)
    Q_PROPERTY(QString StartDir MEMBER StartDir)

public:
    QString Options;
    QString StartDir;

    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    using TSdkToolAction::TSdkToolAction;

    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return ExpandWorkingDirectory(StartDir); }
};

} // namespace Ox
