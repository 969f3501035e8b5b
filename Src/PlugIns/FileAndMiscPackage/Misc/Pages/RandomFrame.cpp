#include "RandomFrame.h"

namespace Ox {

TRandomFrame::TRandomFrame() : TPropertyPage("Details") {
    constexpr int most = std::numeric_limits<int>::max();
    Group("Number", {Radio("rbInteger", "Integer", "RandInt", true),
                     Indented({"Lower range (minimum value)", Spin("spnLowerRange", "LowerRange", 0, most)}),
                     Indented({"Upper range (maximum value)", Spin("spnRange", "Range", 0, most)}),
                     Radio("rbReal", "Real", "RandInt", false)});
    Group("Save random number to variable", {VariableCombo("cbVariable", "Variable")});
}

} // namespace Ox
