#pragma once

#include "Host/Action.h"

namespace Ox {

/// Measures the time between two dates, as a number of some unit or as a text.
class TDateDiffAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.datetime.diff")
    Q_PROPERTY(TVariableName StartDateVariableName MEMBER StartDateVariableName)
    Q_PROPERTY(TVariableName EndDateVariableName MEMBER EndDateVariableName)
    Q_PROPERTY(TEndDateSource EndDateSource MEMBER EndDateSource)
    Q_PROPERTY(TVariableName ResultVariableName MEMBER ResultVariableName)
    Q_PROPERTY(TResultType ResultType MEMBER ResultType)
    Q_PROPERTY(TTimeFormat TimeFormat MEMBER TimeFormat)

public:
    enum class TEndDateSource { dsNow, dsVariable };
    Q_ENUM(TEndDateSource)
    enum class TResultType { Formatted, Years, Months, Days, Hours, Minutes, Seconds, MilliSeconds };
    Q_ENUM(TResultType)
    enum class TTimeFormat { Default, Full, ShortAbbreviated, ShortColon, ShortColonPadded, FullTimeAbbreviated };
    Q_ENUM(TTimeFormat)

    TVariableName StartDateVariableName;
    TVariableName EndDateVariableName;
    TEndDateSource EndDateSource = TEndDateSource::dsNow;
    TVariableName ResultVariableName;
    TResultType ResultType = TResultType::Formatted;
    TTimeFormat TimeFormat = TTimeFormat::Default;

    /// Whether a variable of this type can receive this kind of result.
    static bool Accepts(TVariableType type, TResultType result);

    QString GetActionName() const override { return "Get DateTime Difference"; }
    QStringList GetPropertyHelp() const override;
    bool Execute() override;

private:
    QDateTime EndDate() const;
    QString GetFormattedResult(std::chrono::milliseconds span) const;
    qint64 WholeUnitsBetween(std::chrono::milliseconds span) const;
};

} // namespace Ox
