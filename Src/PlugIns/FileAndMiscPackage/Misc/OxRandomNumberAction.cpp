#include "OxRandomNumberAction.h"

#include "Host/Values.h"

#include <QRandomGenerator>

namespace Ox {

QString TOxRandomNumberAction::GetFormattedDescription() const {
    const QString range = RandInt ? QString("%1 to %2").arg(LowerRange).arg(Range) : "0.0 to 1.0";
    return Describe(range + " -> " + Variable);
}

QStringList TOxRandomNumberAction::GetPropertyHelp() const {
    return {"Variable=The variable that receives the number.",
            "RandInt=Draw a whole number from LowerRange up to Range, Range itself left out. Off, a real number from 0 "
            "up to 1.",
            "LowerRange=The smallest whole number that can be drawn.",
            "Range=The upper bound of the whole numbers, itself never drawn unless it equals LowerRange."};
}

void TOxRandomNumberAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(Variable, "Variable", "Variable has not been specified");
}

bool TOxRandomNumberAction::Execute() {
    if (Variable.isEmpty())
        return FailWith("Variable has not been set");
    if (RandInt && Range < LowerRange)
        return FailWith("Lower range cannot be greater than Upper range");
    const QVariant number = Draw();
    SetVariable(Variable, number);
    SendMessage(Variable + " set to " + ValueToString(number), stSuccess);
    return true;
}

QVariant TOxRandomNumberAction::Draw() const {
    QRandomGenerator& generator = *QRandomGenerator::global();
    if (!RandInt)
        return generator.generateDouble();
    return LowerRange == Range ? LowerRange : generator.bounded(qint64(LowerRange), qint64(Range));
}

} // namespace Ox

#include "moc_OxRandomNumberAction.cpp"
