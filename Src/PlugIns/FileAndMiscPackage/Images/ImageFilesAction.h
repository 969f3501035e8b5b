#pragma once

#include "Host/Action.h"

namespace Ox {

/// The base of the image actions: which files they work on, and where the results go.
class TImageFilesAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(TInputImage InputImage MEMBER InputImage)
    Q_PROPERTY(QString InputFilename MEMBER InputFilename)
    Q_PROPERTY(QString InputFileset MEMBER InputFileset)
    Q_PROPERTY(TOutputLocation OutputLocation MEMBER OutputLocation)
    Q_PROPERTY(QString OutputDir MEMBER OutputDir)
    Q_PROPERTY(QString OutputFilename MEMBER OutputFilename)
    Q_PROPERTY(bool OutputPreserveDirs MEMBER OutputPreserveDirs)
    Q_PROPERTY(bool FailIfFileExistsInDir MEMBER FailIfFileExistsInDir)

public:
    enum TInputImage { SingleImage, UseFileSet };
    Q_ENUM(TInputImage)
    enum TOutputLocation { EditInputImages, ToNewDir, ToNewFilename };
    Q_ENUM(TOutputLocation)

    TInputImage InputImage = SingleImage;
    QString InputFilename;
    QString InputFileset;
    TOutputLocation OutputLocation = EditInputImages;
    QString OutputDir;
    QString OutputFilename;
    bool OutputPreserveDirs = false;
    bool FailIfFileExistsInDir = false;

    TImageFilesAction() { SetCanTerminate(true); }

    QStringList GetPropertyHelp() const override;
    bool Execute() override;

protected:
    /// Does one file, which exists.
    virtual bool ProcessImage(const QString& file, const QString& baseFolder) = 0;
    virtual QString BaseFolderOfSingleImage(const QString& file) const = 0;
    virtual bool LogsFileSetSize() const = 0;

    /// The path of the file's result. Creates its folder below `OutputDir`; when that fails, logs it and gives nothing.
    std::optional<QString> PrepareTarget(const QString& file, const QString& baseFolder) const;

private:
    bool ProcessFileSet();
    bool ProcessFile(const QString& file, const QString& baseFolder);

    /// The expanded folder or file name.
    QString FOutput;
};

} // namespace Ox
