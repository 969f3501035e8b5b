/*
 * Declares the action that stores a date and time in a variable. The base class holds the settings
 * as plain members together with all the logic, while the derived class publishes them as Qt
 * properties under the same names, through which they can be read and written by name. At run time
 * Execute passes the date from SourceDate through Manipulated to one of the two Store methods.
 */
#pragma once

#include "Host/Action.h"
#include "Host/PinnedProperties.h"

#include <QDateTime>

namespace Ox {

/// Puts a date and time, moved by some period if need be, into a variable.
class TCustomDateTimeAction : public TOxAction {
    Q_OBJECT

public:
    // GetFormattedDescription indexes a list by this value, so a new source needs an entry there
    // too.
    enum class TDateSource { UseCurrent, UseSpecified, UseInputVariable };
    Q_ENUM(TDateSource)
    enum class TManipulationType { Add, Subtract };
    Q_ENUM(TManipulationType)
    enum class TManipulationUnit { Seconds, Minutes, Hours, Days, Weeks, Months, Years };
    // UnitOf indexes its table by this value, and the page lists its choices in the same order;
    // change all three together.
    Q_ENUM(TManipulationUnit)

    QString DateFormat = "ddMMyyyy";
    TDateSource DateSource = TDateSource::UseCurrent;
    // Starts as the moment the action object is created, not the moment it runs.
    QDateTime TheDate = QDateTime::currentDateTime();
    TVariableName OxVariable;
    bool ForceSeparators = false;
    TVariableName InputVariable;
    TManipulationType ManipulationType = TManipulationType::Add;
    TManipulationUnit ManipulationUnit = TManipulationUnit::Seconds;
    // Kept as text because it is expanded when the action runs; only then must it be a whole
    // number.
    QString ManipulationValue;

    /// How older projects choose the source.
    bool GetUseNow() const { return DateSource == TDateSource::UseCurrent; }
    // False always means UseSpecified, so writing back false while the source is UseInputVariable
    // would lose that choice. The property is therefore declared STORED false.
    void SetUseNow(bool value) { DateSource = value ? TDateSource::UseCurrent : TDateSource::UseSpecified; }

    QString GetFormattedDescription() const override;
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"UseNow"}; }
    bool Execute() override;

private:
    QDateTime SourceDate() const;
    QDateTime Manipulated(const QDateTime& date) const;
    void LogManipulation(const QString& unit, qint64 count) const;

    // These two set the variable, and give its new value as text.

    QString StoreAsDate(const QString& name, const QDateTime& date) const;
    QString StoreAsText(const QString& name, const QDateTime& date, const QString& format) const;
};

// The MEMBER entries bypass any setter: writing such a property changes the field and nothing
// else. UseNow has no field and works through DateSource.
class TDateTimeAction : public TCustomDateTimeAction, public IPinnedProperties {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.datetime.get")
    Q_PROPERTY(QString DateFormat MEMBER DateFormat)
    Q_PROPERTY(TDateSource DateSource MEMBER DateSource)
    Q_PROPERTY(QDateTime TheDate MEMBER TheDate)
    Q_PROPERTY(bool UseNow READ GetUseNow WRITE SetUseNow STORED false)
    Q_PROPERTY(TVariableName OxVariable MEMBER OxVariable)
    Q_PROPERTY(bool ForceSeparators MEMBER ForceSeparators)
    Q_PROPERTY(TVariableName InputVariable MEMBER InputVariable)
    Q_PROPERTY(TManipulationType ManipulationType MEMBER ManipulationType)
    Q_PROPERTY(TManipulationUnit ManipulationUnit MEMBER ManipulationUnit)
    Q_PROPERTY(QString ManipulationValue MEMBER ManipulationValue)

public:
    QString GetActionName() const override { return "Get DateTime"; }
    int GetHelpTopicID() const override { return 1560; }
    QString GetQuickHelpFilename() const override { return "Plugins\\GetDateTime.html"; }
    QStringList GetPinnedProperties() const override { return {"TheDate"}; }
};

} // namespace Ox
