#include "Iterator.h"

namespace Ox {

bool TOxBaseIterator::Execute() {
    FCurrentIteration = FIterationCount = 0;
    FRestart = FExit = false;
    return BeforeFirstIteration();
}

TOxNextAction TOxBaseIterator::GetNextActionSource(TActionState state) {
    if (FRestart && !FExit) {
        if (!Execute())
            throw EIteratorException("The loop could not be restarted");
    } else if (state == TActionState::ChildrenDone) {
        AfterEachIteration();
    }

    if (NoMoreIterations()) {
        AfterLastIteration();
        return TOxNextAction::Leave;
    }
    ++FCurrentIteration;
    SetOxVariable();
    return TOxNextAction::RunChildren;
}

void TOxBaseIterator::SetOxVariable() {
    if (!OxVariable.isEmpty())
        SetLiteralVariable(OxVariable, GetCurrentValue());
}

} // namespace Ox

#include "moc_Iterator.cpp"
