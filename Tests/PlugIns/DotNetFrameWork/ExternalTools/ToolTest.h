#pragma once

#include "Support/FakeTool.h"
#include "Support/PageTest.h"

namespace Ox {

/// Runs steps against one fake program, "tool/tool.exe".
class TToolTest : public TPageTest {
protected:
    /// A step's properties and the arguments that are to arrive, in which "~" stands for the test's folder.
    using TCases = std::vector<std::pair<QString, QStringList>>;

    /// Makes the fake the location that these values of options.ini hold.
    void Install(const QByteArray& section, const QByteArrayList& names) {
        AddSettings("options.ini", '[' + section + ']');
        for (const QByteArray& name : names)
            AddSettings("options.ini", name + '=' + Tool.Path().toUtf8());
    }

    void ExpectArguments(const QString& type, const TCases& cases) {
        for (auto [properties, arguments] : cases) {
            EXPECT_THAT(RunStep(type, properties), Succeeds()) << qPrintable(properties);
            EXPECT_EQ(Tool.Arguments(), arguments.replaceInStrings("~", Path())) << qPrintable(properties);
        }
    }

    /// Each step fails with its error, and starts nothing.
    void ExpectRefused(const QString& type, const std::vector<std::pair<QString, QString>>& cases) {
        const qsizetype calls = Tool.Calls().size();
        for (const auto& [properties, error] : cases)
            EXPECT_THAT(RunStep(type, properties), FailsWith(error));
        EXPECT_EQ(Tool.Calls().size(), calls);
    }

    const TFakeTool Tool{"tool/tool.exe"};
};

} // namespace Ox
