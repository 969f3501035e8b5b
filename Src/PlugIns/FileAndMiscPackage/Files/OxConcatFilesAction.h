/*
 * Declares the step that joins files, whose settings are published as properties and read by
 * Execute through two private helpers.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

/// Writes the bytes of one or two files into a third, which may be one of them.
class TConcatAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.files.concat")
    Q_PROPERTY(QString SourceFile1 MEMBER SourceFile1)
    Q_PROPERTY(QString SourceFile2 MEMBER SourceFile2)
    Q_PROPERTY(QString DestinationFile MEMBER DestinationFile)
    Q_PROPERTY(TDestExistsAct DestExistsAction MEMBER DestExistsAction)

public:
    // The choice matters only when the destination is already there. AppendIfExists also allows
    // the second source to be blank.
    enum TDestExistsAct { FailIfExists, AppendIfExists, OverwriteIfExists };
    Q_ENUM(TDestExistsAct)

    QString SourceFile1;
    QString SourceFile2;
    QString DestinationFile;
    TDestExistsAct DestExistsAction = FailIfExists;

    // The step can be stopped while it runs, which Concatenate heeds during each copy.
    TConcatAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "Concatenate Files"; }
    QString GetFormattedDescription() const override;
    QString GetActionKeywords() const override { return "join"; }
    int GetHelpTopicID() const override { return 1610; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ConcatenateFiles.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    // Expands one name or throws EFailAction. The caption and the role serve only to name the
    // value in messages.
    QString ExpandName(const QString& caption, const QString& name, const QString& role) const;
    /// The one or two files, which exist.
    QStringList ExpandSources() const;
    // Expects names that are already expanded and checked, with one or two sources in the order in
    // which they are to be written.
    void Concatenate(const QStringList& sources, const QString& dest) const;
};

} // namespace Ox
