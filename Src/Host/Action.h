#pragma once

#include "Log.h"
#include "Types.h"
#include "Variables.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>

namespace Ox {

class TFileSet;
class TOxOptionsObject;
class TProject;
class TProjectRunner;
struct TPropertySet;

/// Fails the running step. The host closes the step's message groups and logs the message, as for any exception.
class EFailAction : public EOxError {
    using EOxError::EOxError;
};

/// Collects the settings that a step lacks. A step that adds an error is not valid.
class IOxActionValidationError {
public:
    /// `options` is given when the missing setting is a global one.
    virtual void AddError(const QString& caption, const QString& message, TOxOptionsObject* options = nullptr) = 0;

    /// Adds the error when `value`, a text or a list, is empty.
    void Require(const auto& value, const QString& caption, const QString& message) {
        if (value.isEmpty())
            AddError(caption, message);
    }

protected:
    ~IOxActionValidationError() = default;
};

/// A script event. Besides its parameters, every script sees `Action` and `Variables`.
struct TScriptEvent {
    QString Name;
    QStringList Parameters;
    /// The user's JavaScript.
    QString Text;

    bool IsEmpty() const { return QStringView(Text).trimmed().isEmpty(); }
};

enum class TActionState { Executed, ChildrenDone };
enum class TOxNextAction { RunChildren, SkipChildren = 3, Leave = 4 };

/// What the project file says of a step besides its properties. Most steps have neither an id nor a description of
/// their own, and then the two take no room.
class TStepInfo {
public:
    const QString& Id() const { return FTexts ? FTexts->Id : Empty(); }
    /// Shown in place of the formatted description.
    const QString& Description() const { return FTexts ? FTexts->Description : Empty(); }
    void SetId(const QString& id) { Texts().Id = id; }
    void SetDescription(const QString& description) { Texts().Description = description; }

    /// In the project file; 0 for a step that is not in one.
    int Line = 0;

private:
    struct TTexts {
        QString Id;
        QString Description;
    };

    static const QString& Empty();
    TTexts& Texts();

    std::unique_ptr<TTexts> FTexts;
};

/// The base of every action. A subclass names its stored type with Q_CLASSINFO("SerializeAs", ...) and publishes its
/// settings with Q_PROPERTY, which serves the project file, scripts, the inspector and the pages alike.
class TOxAction : public QObject {
    Q_OBJECT

public:
    using TChildren = std::vector<std::unique_ptr<TOxAction>>;

    // What an action says about itself.

    virtual QString GetActionName() const = 0;
    virtual QString GetFormattedDescription() const { return GetActionName(); }
    virtual QString GetActionKeywords() const { return {}; }
    virtual int GetHelpTopicID() const { return 0; }
    virtual QString GetQuickHelpFilename() const { return {}; }
    /// "[Group]" lines, each followed by the "Name=Caption" lines of its properties.
    virtual QStringList GetPropertyAlias() const { return {}; }
    /// "Name=Help text" lines.
    virtual QStringList GetPropertyHelp() const { return {}; }
    virtual QStringList GetHiddenProperties() const { return {}; }
    virtual QStringList GetReadOnlyProperties() const { return {}; }

    // What the host asks of it, in this order.

    /// After the stored properties have been applied.
    virtual void Loaded() {}
    virtual void Validate(IOxActionValidationError&) const {}
    /// Before a run begins.
    virtual void ResetBuildStatus() {}
    /// Steps with the same name here never execute at once, not even in different processes.
    virtual QString GetObjectLockID() const { return {}; }
    /// Does the work, and says whether it succeeded.
    virtual bool Execute() = 0;
    /// Asked after a successful `Execute`, and again each time that the children have run.
    virtual TOxNextAction GetNextActionSource(TActionState state);
    /// After a run, however it ended.
    virtual void ProjectRunEnded() {}

    // A stop sets `Terminated` and then calls these two, from another thread, on the steps that are under way.

    virtual void StopSignalled() {}
    virtual void TerminateAction() {}

    /// In the designer, when variables have been renamed: the "Old=New" lines.
    virtual void RenameVariableReference(const QStringList&) {}

    // The log. Outside a run, these do nothing.

    void SendMessage(const QString& text, TStatusTag level = stInformation) const;
    void SendLogMessage(const QString& text, TStatusTag level = stInformation) const { SendMessage(text, level); }
    /// Logs an error and gives false, for `return FailWith(...)`.
    bool FailWith(const QString& text) const;
    void StartMessageGroup(const QString& title) const;
    bool IsInMessageGroup() const;
    /// Does nothing when no group is open.
    void EndMessageGroup(TStatusTag status = stInformation) const;
    void SendProgress(const QString& text, int percent) const;
    void SendMetricInt(const QString& group, const QString& name, qint64 value) const;
    void SendMetricString(const QString& group, const QString& name, const QString& value) const;
    /// Masks the text in all that the run logs from now on.
    void HideSecret(const QString& secret) const;

    // Expansion.

    /// Fails the step, naming `caption`, when the expansion fails.
    QString Expand(const QString& caption, const QString& expression) const;
    /// Like `Expand`, and fails it too when nothing but blanks come out.
    QString ExpandRequired(const QString& caption, const QString& expression) const;
    /// For an action that goes on, or has more to say, after a failure: logs it and gives nothing.
    std::optional<QString> TryExpandExpression(const QString& caption, const QString& expression, bool required) const;
    /// Throws EVariableError, for an action that reports it in its own words.
    QString ExpandExpression(const QString& expression) const;
    /// For pages: leaves what cannot be expanded as it is.
    QString ExpandText(const QString& text) const;

    // Variables. Using one that is not defined throws EVariableError.

    bool IsVariableDefined(const QString& name) const;
    QVariant GetVariableValue(const QString& name) const;
    QString GetVariableAsString(const QString& name) const;
    TVariableType GetVariableType(const QString& name) const;
    QStringList GetVariablesList(bool settableOnly = false) const;
    void SetVariable(const QString& name, const QVariant& value) const;
    /// For data from outside, such as a file's name: a "%" in it is never taken for a reference.
    void SetLiteralVariable(const QString& name, const QVariant& value) const;

    // Stopping and waiting.

    bool GetCanTerminate() const { return FCanTerminate; }
    bool GetStopSignalled() const;
    /// Says whether the whole time has passed; a stop ends it early.
    bool Sleep(std::chrono::milliseconds duration) const;

    // Scripts.

    std::vector<TScriptEvent>& GetScripts() { return FScripts; }
    const std::vector<TScriptEvent>& GetScripts() const { return FScripts; }
    /// Throws EOxError for an event that the action does not have.
    TScriptEvent& GetScriptByName(const QString& name);
    /// Runs the event's script, if there is one, with the parameters in `arguments`, which then holds what the script
    /// left in them. A script that fails is logged and gives false.
    bool ExecuteScript(const QString& name, QVariantMap& arguments);

    // The step's place in its project.

    TProject& GetProject() const { return *FProject; }
    /// The folder that the running program was started in; outside a run, the current one.
    QString GetStartFolder() const;
    /// Null when the project has none of that name.
    TFileSet* FindFileSet(const QString& name) const;
    TPropertySet* FindPropertySet(const QString& name) const;

    /// Null for the project's root, and for a step that has not been inserted.
    TOxAction* GetParent() const { return FParent; }
    const TChildren& GetChildren() const { return FChildren; }
    TOxAction& InsertChild(size_t index, std::unique_ptr<TOxAction> child);
    std::unique_ptr<TOxAction> TakeChild(size_t index);

    QString GetTypeName() const;
    /// The user's description, or else the formatted one.
    QString GetStepDescription() const;
    TStepInfo StepInfo;

protected:
    /// Says that the action heeds a stop while it executes.
    void SetCanTerminate(bool canTerminate) { FCanTerminate = canTerminate; }
    void AddScript(const QString& name, const QStringList& parameters = {});
    /// The usual formatted description: the action's name with what it works on, "Name [ subject ]".
    QString Describe(const QString& subject) const { return GetActionName() + " [ " + subject + " ]"; }

private:
    friend class TProject;
    friend class TProjectRunner;

    TProjectRunner* Runner() const;

    TProject* FProject = nullptr;
    TOxAction* FParent = nullptr;
    TChildren FChildren;
    std::vector<TScriptEvent> FScripts;
    bool FCanTerminate = false;

protected:
    /// Set by a stop, when the action can be terminated. Beside `FCanTerminate`, so that the two share a word.
    std::atomic<bool> Terminated = false;
};

/// The "SerializeAs" of an action class.
QString StoredTypeName(const QMetaObject& type);

} // namespace Ox
