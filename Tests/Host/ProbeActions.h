/*
 * Declares two small steps that the host tests load, run and save. The probe logs its text and
 * succeeds or fails as its script decides; the loop hands out its items one by one to the steps
 * below it.
 */
#pragma once

#include "Host/Iterator.h"

#include <QDateTime>

namespace Ox {

/// "test.probe": has a property of every kind, runs its script "OnProbe", and logs `Text`.
class TProbeAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "test.probe")
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(uint Number MEMBER Number)
    Q_PROPERTY(TVariableName Variable MEMBER Variable)
    Q_PROPERTY(QStringList Lines MEMBER Lines)
    Q_PROPERTY(QDateTime When MEMBER When)
    Q_PROPERTY(TEncodingType Encoding MEMBER Encoding)
    Q_PROPERTY(TProbeAction::TColours Colours MEMBER Colours)
    Q_PROPERTY(QString Secret MEMBER Secret)
    Q_PROPERTY(QString Lock MEMBER Lock)

public:
    // Powers of two, so that a set is the bitwise or of its members: Red with Blue is 5.
    enum TColour { Red = 1, Green = 2, Blue = 4 };
    Q_DECLARE_FLAGS(TColours, TColour)
    Q_FLAG(TColours)

    QString Text;
    uint Number = 0;
    TVariableName Variable;
    QStringList Lines;
    QDateTime When;
    TEncodingType Encoding = TEncodingType::UTF8;
    // Not the empty set, so an empty list of colours differs from the default.
    TColours Colours = Red;
    QString Secret;
    QString Lock;

    TProbeAction() { AddScript("OnProbe", {"Result"}); }

    QString GetActionName() const override { return "Probe"; }
    QString GetObjectLockID() const override { return Lock; }
    bool Execute() override;
};

/// "test.loop": iterates `Items`.
class TProbeLoop : public TOxBaseIterator {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "test.loop")
    Q_PROPERTY(QStringList Items MEMBER Items)

public:
    QStringList Items;

    QString GetActionName() const override { return "Loop"; }

protected:
    bool BeforeFirstIteration() override;
    // Iterations count from 1, so the first one reads Items[0] and the last Items[size - 1].
    QVariant GetCurrentValue() const override { return Items[GetCurrentIteration() - 1]; }
};

} // namespace Ox
