#pragma once

#include "Host/Action.h"

namespace Ox {

/// Adds up the sizes of a file, the matches of a pattern, a tree or a file set.
class TOxGetFileSizeAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.getsize")
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)
    Q_PROPERTY(bool UseFileSet MEMBER UseFileSet)
    Q_PROPERTY(TVariableName FormattedSizeVariable MEMBER FormattedSizeVariable)
    Q_PROPERTY(TVariableName ValueInBytesVariable MEMBER ValueInBytesVariable)

public:
    QString FileName;
    QString FileSetName;
    bool UseFileSet = false;
    TVariableName FormattedSizeVariable;
    TVariableName ValueInBytesVariable;

    TOxGetFileSizeAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "Get File Size"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 8230; }
    QString GetQuickHelpFilename() const override { return "Plugins\\GetFileSize.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    struct TTotal {
        QString Source;
        qint64 Files = 0;
        qint64 Bytes = 0;
    };

    TTotal MeasureFileSet() const;
    TTotal MeasureFileName() const;
};

} // namespace Ox
