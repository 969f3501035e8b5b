/*
 * Declares the actions built on sn.exe, one class for each job plus one that runs the tool with
 * free options. The specific actions share TSNBaseAction, which fixes the tool, and add their own
 * fields, checks and command line. Their fields are open to Qt's meta-object system by name, and
 * where a mode or flag chooses between fields, the unselected ones are ignored. Only
 * TSNVerifyAssembly changes how the exit code is judged.
 */
#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Works on strong names and their keys.
class TSNBaseAction : public TSdkToolAction {
    Q_OBJECT

protected:
    // Protected, so the class serves only as a base: an action of its own would have no job to
    // give the tool.
    TSNBaseAction();
};

// Writes a new pair of keys to a file. The result is the kind of file that TSNInstallKeyPair,
// TSNExtractPublicKey and TSNResignAssembly can take as their input.
class TSNGenerateKeyPair : public TSNBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.sn.keypair.generate")
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)

public:
    QString OutputFile;

    QString GetActionName() const override { return "Generate Key Pair"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2660; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetGenerateKeyPair.html"; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

// Checks an assembly's strong name and can turn the outcome round, for builds in which a valid
// name would be the mistake.
class TSNVerifyAssembly : public TSNBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.sn.verify")
    Q_PROPERTY(QString Assembly MEMBER Assembly)
    Q_PROPERTY(bool Force MEMBER Force)
    Q_PROPERTY(bool FailIfValid MEMBER FailIfValid)

public:
    QString Assembly;
    // Selects -vf instead of -v, so the check is made even where the machine is set to skip it for
    // this assembly.
    bool Force = false;
    // Swaps success and failure only when the tool reached a verdict. A tool that did not start or
    // was killed fails with either setting.
    bool FailIfValid = false;

    QString GetActionName() const override { return "Verify Assembly Strong Name"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2670; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetVerifyAssembly.html"; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    bool InterpretResult(quint32 exitCode) override;
    // Needed along with InterpretResult, because with FailIfValid on a failure can carry exit code
    // 0.
    void OnFailure(quint32 exitCode) override;
};

// Copies the pair of keys from a file into a key container, from which TSNResignAssembly can sign
// when UseKeyFile is off.
class TSNInstallKeyPair : public TSNBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.sn.keypair.install")
    Q_PROPERTY(QString KeyFile MEMBER KeyFile)
    Q_PROPERTY(QString ContainerFile MEMBER ContainerFile)

public:
    QString KeyFile;
    // A container's name rather than a path on disk. It becomes the second argument, after the key
    // file.
    QString ContainerFile;

    QString GetActionName() const override { return "Install Key file"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2680; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetInstallKeyPair.html"; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

// Gets the public key out of a key file, an assembly or a container. Source and destination are
// chosen separately, but not every pair is possible, and a pair that is not makes GetCommandLine
// fail before the tool runs.
class TSNExtractPublicKey : public TSNBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.sn.publickey.extract")
    Q_PROPERTY(TSNExtractFromType ExtractFromType MEMBER ExtractFromType)
    Q_PROPERTY(TSNExtractToType ExtractToType MEMBER ExtractToType)
    Q_PROPERTY(QString FromKeyFile MEMBER FromKeyFile)
    Q_PROPERTY(QString FromAssembly MEMBER FromAssembly)
    Q_PROPERTY(QString FromContainer MEMBER FromContainer)
    Q_PROPERTY(QString ToKeyFile MEMBER ToKeyFile)
    Q_PROPERTY(QString ToCSV MEMBER ToCSV)

public:
    // Each value goes with the field of the matching name, FromKeyFile, FromAssembly or
    // FromContainer, and only that field is read.
    enum TSNExtractFromType { extractFromKeyFile, extractFromAssembly, extractFromContainer };
    Q_ENUM(TSNExtractFromType)
    enum TSNExtractToType { extractToKeyFile, extractToCSV, extractToClipboard };
    Q_ENUM(TSNExtractToType)

    TSNExtractFromType ExtractFromType = extractFromKeyFile;
    // This default is the one destination that every source can reach. The other two work only
    // with extractFromKeyFile.
    TSNExtractToType ExtractToType = extractToKeyFile;
    QString FromKeyFile;
    QString FromAssembly;
    QString FromContainer;
    QString ToKeyFile;
    QString ToCSV;

    QString GetActionName() const override { return "Extract Public Key"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2690; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetExtractPublicKey.html"; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;

private:
    /// Whether the tool can get from that source to that destination.
    bool ValidateOptions() const { return ExtractFromType == extractFromKeyFile || ExtractToType == extractToKeyFile; }
};

// Signs an assembly again with a full pair of keys, such as one that was only partly signed when
// it was built.
class TSNResignAssembly : public TSNBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.sn.resign")
    Q_PROPERTY(QString Assembly MEMBER Assembly)
    Q_PROPERTY(bool UseKeyFile MEMBER UseKeyFile)
    Q_PROPERTY(QString KeyFile MEMBER KeyFile)
    Q_PROPERTY(QString Container MEMBER Container)

public:
    QString Assembly;
    // Chooses both the switch and the field that supplies the key: KeyFile with -R when on,
    // Container with -Rc when off.
    bool UseKeyFile = true;
    QString KeyFile;
    QString Container;

    QString GetActionName() const override { return "Re-sign Assembly"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2700; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetResignAssembly.html"; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

// Runs sn.exe with options that the user writes. It takes its command line from
// TFreeOptionsToolAction and not from TSNBaseAction, so a change to the latter does not reach it.
class TSNGenericSN : public TFreeOptionsToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.sn.execute")

public:
    TSNGenericSN();

    QString GetActionName() const override { return "Run SN.EXE"; }
    int GetHelpTopicID() const override { return 2740; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetRunSN.html"; }
    void Validate(IOxActionValidationError& errors) const override;
};

} // namespace Ox
