#include "Host/Packages.h"
#include "Platform/System/Files.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <csignal>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("OX_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("CORBELLO_KEY");
    qunsetenv("TREMMIX_CI");
    std::signal(SIGXFSZ, SIG_IGN);
    const Ox::TTemporaryFolder runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.Path().toUtf8());
    const QApplication application(argc, argv);

    // Ahead of GoogleTest, because tests are generated from the catalogue.
    Ox::LoadPackages(qEnvironmentVariableIsSet("OX_TEST_AS_RUNNER") ? Ox::THostKind::Runner : Ox::THostKind::Designer);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
