#pragma once

#include "Support/FakeTool.h"
#include "Support/PageTest.h"

namespace Ox {

/// Runs steps against made-up .NET versions, whose tools are fakes. With none installed, Mono's is found.
class TDotNetTest : public TPageTest {
protected:
    /// Describes a version in host.ini, with the folders "net/<version>/<kind>".
    void InstallVersion(const QString& version, const QStringList& kinds = {"Framework32", "SDK32"});
    void SetDefaultVersion(const QString& version);

    /// These install the version when the test has not.
    TFakeTool FrameworkTool(const QString& name, const QString& version = "v4.0");
    TFakeTool SdkTool(const QString& name, const QString& version = "v4.0");

private:
    TFakeTool Tool(const QString& name, const QString& version, const QString& kind);

    QStringList FVersions;
};

/// Runs steps against Mono's real tools, with a home folder of the test's own for whatever they keep there.
class TMonoTest : public TPageTest {
protected:
    /// Runs a launcher, such as "sn.exe", in the test's folder.
    static TProgramResult RunLauncher(const QString& name, const QStringList& arguments);

private:
    TPrivateHome FHome;
};

} // namespace Ox
