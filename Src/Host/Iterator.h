#pragma once

#include "Action.h"

namespace Ox {

/// Ends a loop and fails its step.
class EIteratorException : public EOxError {
    using EOxError::EOxError;
};

/// Runs its children once for each value. A subclass finds the values in `BeforeFirstIteration`, gives their number
/// to `SetIterationCount`, and hands them out in `GetCurrentValue`.
class TOxBaseIterator : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(TVariableName OxVariable MEMBER OxVariable)

public:
    /// Receives each value, as a literal one. Without it the children just run that often.
    TVariableName OxVariable;

    TOxBaseIterator() { SetCanTerminate(true); }

    QStringList GetPropertyAlias() const override { return {"[Iterator]", "OxVariable=Variable"}; }
    QStringList GetPropertyHelp() const override { return {"OxVariable=The variable that receives each value."}; }
    bool Execute() final;
    TOxNextAction GetNextActionSource(TActionState state) final;

    /// Counts from 1.
    int GetCurrentIteration() const { return FCurrentIteration; }
    int GetIterationCount() const { return FIterationCount; }
    /// Has the loop start anew once the current iteration is over.
    Q_INVOKABLE void Reset() { FRestart = true; }
    /// Makes the current iteration the last.
    Q_INVOKABLE void ExitLoop() { FExit = true; }

protected:
    /// False fails the step.
    virtual bool BeforeFirstIteration() = 0;
    virtual QVariant GetCurrentValue() const = 0;
    /// Hands the current value to the children.
    virtual void SetOxVariable();
    virtual void AfterEachIteration() {}
    virtual void AfterLastIteration() {}
    virtual bool NoMoreIterations() const { return FExit || FCurrentIteration >= FIterationCount; }

    void SetIterationCount(qsizetype count) { FIterationCount = int(count); }

private:
    int FCurrentIteration = 0;
    int FIterationCount = 0;
    bool FRestart = false;
    bool FExit = false;
};

} // namespace Ox
