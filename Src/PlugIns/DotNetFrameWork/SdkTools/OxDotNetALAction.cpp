#include "OxDotNetALAction.h"

namespace Ox {

TALGenericAL::TALGenericAL() : TFreeOptionsToolAction("al.exe", TOxDotNetToolType::FrameworkOrSDK) {
    OverrideSDKDefault = false;
}

} // namespace Ox

#include "moc_OxDotNetALAction.cpp"
