#include "Host/Packages.h"
#include "Targets.h"

#include <QCoreApplication>

// Runs the target that OX_FUZZ_TARGET names under libFuzzer, which provides `main`.

namespace {

/// libFuzzer takes whatever it finds in this section as counters of coverage.
[[gnu::section("__libfuzzer_extra_counters"), gnu::aligned(64)]] quint8 BranchCounts[1 << 18];

QString Target;

} // namespace

/// GCC calls this in every basic block. Distinct calls are several bytes apart.
extern "C" void __sanitizer_cov_trace_pc() {
    quint8& count = BranchCounts[(quintptr(__builtin_return_address(0)) >> 2) % std::size(BranchCounts)];
    count += count < 255;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static const QCoreApplication application(*argc, *argv);
    Target = qEnvironmentVariable("OX_FUZZ_TARGET");
    if (!Ox::FuzzTargetNames().contains(Target)) {
        qCritical("OX_FUZZ_TARGET must be one of: %s", qPrintable(Ox::FuzzTargetNames().join(' ')));
        std::exit(2);
    }
    Ox::LoadPackages(Ox::THostKind::Runner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Ox::RunFuzzTarget(Target, QByteArray::fromRawData(data, qsizetype(size)));
    return 0;
}
