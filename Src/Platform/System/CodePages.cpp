#include "CodePages.h"

#include "Encoding.h"
#include "Errors.h"

#include <map>

namespace Ox {
namespace {

const std::map<int, const char*> Names = {
    {437, "OEM United States"},
    {737, "Greek (DOS)"},
    {775, "Baltic (DOS)"},
    {850, "Western European (DOS)"},
    {852, "Central European (DOS)"},
    {855, "OEM Cyrillic"},
    {857, "Turkish (DOS)"},
    {860, "Portuguese (DOS)"},
    {861, "Icelandic (DOS)"},
    {862, "Hebrew (DOS)"},
    {863, "French Canadian (DOS)"},
    {865, "Nordic (DOS)"},
    {866, "Cyrillic (DOS)"},
    {874, "Thai (Windows)"},
    {932, "Japanese (Shift-JIS)"},
    {936, "Chinese Simplified (GBK)"},
    {949, "Korean"},
    {950, "Chinese Traditional (Big5)"},
    {1200, "Unicode (UTF-16)"},
    {1201, "Unicode (UTF-16 Big Endian)"},
    {1250, "Central European (Windows)"},
    {1251, "Cyrillic (Windows)"},
    {1252, "Western European (Windows)"},
    {1253, "Greek (Windows)"},
    {1254, "Turkish (Windows)"},
    {1255, "Hebrew (Windows)"},
    {1256, "Arabic (Windows)"},
    {1257, "Baltic (Windows)"},
    {1258, "Vietnamese (Windows)"},
    {10000, "Western European (Mac)"},
    {20127, "US-ASCII"},
    {20866, "Cyrillic (KOI8-R)"},
    {21866, "Cyrillic (KOI8-U)"},
    {28591, "Western European (ISO)"},
    {28592, "Central European (ISO)"},
    {28594, "Baltic (ISO)"},
    {28595, "Cyrillic (ISO)"},
    {28596, "Arabic (ISO)"},
    {28597, "Greek (ISO)"},
    {28598, "Hebrew (ISO)"},
    {28599, "Turkish (ISO)"},
    {28605, "Latin 9 (ISO)"},
    {51932, "Japanese (EUC)"},
    {51949, "Korean (EUC)"},
    {54936, "Chinese Simplified (GB18030)"},
    {65001, "Unicode (UTF-8)"},
};

bool IsSupported(int codePage) {
    try {
        TEncoding::ForCodePage(codePage);
        return true;
    } catch (const EOxError&) {
        return false;
    }
}

} // namespace

QList<int> SupportedCodePages() {
    QList<int> codePages;
    for (const auto& [codePage, name] : Names)
        if (IsSupported(codePage))
            codePages << codePage;
    return codePages;
}

QString CodePageToString(int codePage) {
    const auto found = Names.find(codePage);
    return found == Names.end() ? QString() : found->second;
}

} // namespace Ox
