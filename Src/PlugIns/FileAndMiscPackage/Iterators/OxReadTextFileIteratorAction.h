#pragma once

#include "Host/Iterator.h"

#include <vector>

namespace Ox {

/// Runs its children for each line of a text file.
class TReadTextFileIterator : public TOxBaseIterator {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.textfile.iterator")
    Q_PROPERTY(QString TextFileName MEMBER TextFileName)
    // What older projects call the loop's variable.
    Q_PROPERTY(TVariableName VariableName MEMBER OxVariable STORED false)
    Q_PROPERTY(int LineCount READ GetIterationCount)
    Q_PROPERTY(int LineIndex READ GetCurrentIteration)

public:
    QString TextFileName;

    QString GetActionName() const override { return "File Contents Iterator"; }
    int GetHelpTopicID() const override { return 3270; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ReadFileIterator.html"; }
    QStringList GetHiddenProperties() const override { return {"LineIndex", "LineCount", "VariableName"}; }
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool BeforeFirstIteration() override;
    QVariant GetCurrentValue() const override { return LineAt(GetCurrentIteration() - 1); }

private:
    QString LineAt(qsizetype index) const;

    /// The file as UTF-8 (see AppendAsUtf8), and where each of its lines starts. A line is decoded when its turn
    /// comes, so that a large file is held in little more than its own size.
    QByteArray FText;
    std::vector<qsizetype> FLineStarts;
};

} // namespace Ox
