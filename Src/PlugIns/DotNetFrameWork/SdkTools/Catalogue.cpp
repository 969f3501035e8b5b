#include "OxDotNetReg.h"

namespace Ox {

void CatalogueSdkTools() {}

} // namespace Ox
