#include "Platform/System/LazyLibrary.h"
#include "Support/FolderTest.h"

#include <cmath>

namespace Ox {
namespace {

struct TMathLibrary {
    const TLazyLibrary Library{"libm.so.6"};
    OX_LAZY_FUNCTION(fabs);
};

TEST(LazyLibrary, FindsFunctionsAndNamesWhatIsMissing) {
    EXPECT_EQ(TMathLibrary().fabs(-2.5), 2.5);
    EXPECT_THAT([] { TLazyLibrary("libcorbello-none.so.1"); }, ThrowsText("libcorbello-none.so.1 cannot be loaded"));
    EXPECT_THAT([] { TLazyLibrary("libm.so.6").Find<void (*)()>("no_such_function"); },
                ThrowsText("libm.so.6 lacks no_such_function"));
    EXPECT_EQ(TLazyLibrary("libm.so.6").FindIfPresent<void (*)()>("no_such_function"), nullptr);
    EXPECT_EQ(TLazyLibrary("libm.so.6").FindIfPresent<decltype(&::fabs)>("fabs")(-1.0), 1.0);
}

} // namespace
} // namespace Ox
