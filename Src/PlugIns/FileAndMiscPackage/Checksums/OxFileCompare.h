/*
 * Declares the file comparison step: its stored settings, and the private comparisons that Execute
 * combines into one outcome. That outcome outlives Execute, since the choice of the next action is
 * made from it in a separate call.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

/// Compares two files. The outcome decides whether the step succeeds, or whether its children run.
class TOxFileCompareAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.compare")
    Q_PROPERTY(QString FileA MEMBER FileA)
    Q_PROPERTY(QString FileB MEMBER FileB)
    Q_PROPERTY(bool CompareDate MEMBER CompareDate)
    Q_PROPERTY(bool CompareSize MEMBER CompareSize)
    Q_PROPERTY(bool CompareMD5 MEMBER CompareMD5)
    Q_PROPERTY(bool Fail MEMBER Fail)
    Q_PROPERTY(bool Inverted MEMBER Inverted)

public:
    // Both names may hold variables, which Execute expands; the fields keep the text as entered.
    QString FileA;
    QString FileB;
    bool CompareDate = false;
    bool CompareSize = false;
    // On by default, so a new action has something to compare by; with all three switched off,
    // Execute fails.
    bool CompareMD5 = true;
    // Chooses what a false outcome does: fail the step when set, otherwise only skip the children.
    bool Fail = false;
    bool Inverted = false;

    TOxFileCompareAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "File Compare"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 6090; }
    QString GetQuickHelpFilename() const override { return "Plugins\\FileCompare.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;
    TOxNextAction GetNextActionSource(TActionState state) override;

private:
    // These three log what they find and return true for a difference, whatever Inverted says;
    // Execute alone applies that.
    bool DatesDiffer(const QString& first, const QString& second) const;
    bool SizesDiffer(const QString& first, const QString& second) const;
    bool DigestsDiffer(const QString& first, const QString& second) const;
    QString DigestOf(const QString& file) const;
    QString OutcomeText(bool different) const;

    /// The files are different; when inverted, they are the same.
    bool FOutcome = false;
};

} // namespace Ox
