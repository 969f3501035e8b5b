/*
 * Exercises the services that steps rely on: expansion of references, file sets, command lines,
 * encryption of texts and regular expressions. Tests that need a step set Preamble and load a
 * probe, since references and file sets are resolved through a step; the others use the service
 * alone. Expected values are spelled out, so that quoting, masking and caching are fixed to the
 * character.
 */
#include "Host/Cipher.h"
#include "Host/CommandLineBuilder.h"
#include "Host/RegularExpression.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Settings.h"
#include "Support/ProjectTest.h"

#include <QFile>

namespace Ox {
namespace {

using Services = TProjectTest;

TEST_F(Services, ExpandReferences) {
    // A value from the environment is taken as it is: the reference inside it must come out
    // unexpanded.
    qputenv("OX_FROM_OUTSIDE", "%Name%");
    // Outer refers to another variable in the wrong case, HOME hides the one from the environment,
    // and A and B refer to each other.
    Preamble = "variables: {Name: x, Outer: '<$(name) %Unknown% %%>', HOME: own, A: $(B), B: '%A%'}";
    const TOxAction& step = LoadStep("test.probe");
    // A doubled percent sign becomes one and starts no reference, while doubled dollar signs stay.
    // An unknown name between percent signs is left alone, whereas the same in $(...) is an error,
    // as checked below.
    const std::pair<const char*, QString> cases[] = {
        {"%NAME%$(Name)", "xx"},
        {"%%Name%% $$(Name) $$ $", "%Name% $(Name) $$ $"},
        {"50% of %Name%, 20% $(not a name) %Name", "50% of x, 20% $(not a name) %Name"},
        {"%Outer%", "<x %Unknown% %>"},
        {"$(HOME) %ox_from_outside% %DosCmd%", "own %Name% /bin/sh"},
        {"$(ProjectDir)", Path()},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(step.ExpandExpression(text), expanded);
    EXPECT_THAT([&] { step.ExpandExpression("$(A)"); }, ThrowsText("A -> B -> A"));
    EXPECT_THAT([&] { step.ExpandExpression("$(Nmae)"); }, ThrowsText("not defined"));
    EXPECT_THAT(step.GetVariablesList(), Not(Contains("OX_FROM_OUTSIDE")));
}

TEST_F(Services, AnExpansionThatDoublesAtEachLevelEnds) {
    TVariables variables;
    variables.Define("V0", TVariableType::String, "");
    // Each variable names the one before it twice, so following every reference of V89 would take
    // 2 to the power of 89 visits to V0.
    for (int i = 1; i < 90; ++i)
        variables.Define(QString("V%1").arg(i), TVariableType::String, QString("$(V%1)$(V%1)").arg(i - 1));
    EXPECT_EQ(variables.Expand("$(V89)"), "");
}

TEST_F(Services, FileSetsSelectByPatternAndKeepTheirList) {
    Make({"src/a.txt", "src/b.log", "src/obj/c.txt", "src/sub/D.TXT", "src/sub/deep/e.txt", "src/sub/f.log"});
    // The patterns ignore case, so D.TXT is in, and take a backslash as a separator. c.txt and
    // e.txt are excluded by folder, and b.log is not below sub.
    Preamble = R"(variables: {Base: src}
fileSets: {Set: {base: $(Base), include: ["**/*.txt", 'sub\*.log'], exclude: [obj/**, "**/deep/"]}})";
    const TOxAction& step = LoadStep("test.probe");
    TFileSet& set = *step.FindFileSet("set");
    EXPECT_THAT(set.Files(step), ElementsAre(Path("src/a.txt"), Path("src/sub/D.TXT"), Path("src/sub/f.log")));
    Make({"src/new.txt"});
    // Each file holds its own path, so the sizes are 9 + 13 + 13. The new file does not count, as
    // the list is kept until it is refreshed, after which there are four.
    EXPECT_EQ(set.TotalSize(step), 35);
    set.Refresh(step);
    EXPECT_EQ(set.Files(step).size(), 4);
}

TEST_F(Services, AValueIsOneArgumentAndASecretIsNotShown) {
    TCommandLineBuilder builder;
    // The backslash at the end comes before the closing quote and must not escape it.
    builder.AddArgument("/a", "x y\\");
    builder.SetSeparator(":");
    builder.AddArgument("/b", R"("c" /evil "d")", TQuoteMode::KeepQuotes);
    builder.AddIfSet("/unset", "");
    builder.AddSwitch("\"left open");
    builder.AddSecretArgument("/p", "se cret");
    // The text is split again, as a program would do it: no value breaks out into a second
    // argument, the unset one is absent, and the open quote does not swallow what follows.
    EXPECT_THAT(SplitCommandLine(builder.UnmaskedText()),
                ElementsAre("/a", "x y\\", R"(/b:c" /evil "d)", "left open", "/p:se cret"));
    EXPECT_TRUE(builder.CommandLineText().endsWith(" /p:********"));
}

TEST_F(Services, TheCipherRefusesAWrongKeyOrAChangedText) {
    QString sealed = EncryptString("pä%ss\n");
    EXPECT_TRUE(TRegularExpression("^[\\w.-]+$").IsMatch(sealed));
    EXPECT_EQ(DecryptString(sealed), "pä%ss\n");
    EXPECT_EQ(EncryptString(""), "");
    EXPECT_FALSE(QFile::permissions(SettingsFolder() + "/key") & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_THAT([&] { DecryptStringWithKey(sealed, "other"); }, ThrowsText("key is wrong"));
    // Swaps one character for another that is sure to differ, whatever the sealed text holds.
    sealed[10] = sealed[10] == 'A' ? 'B' : 'A';
    EXPECT_THAT([&] { DecryptString(sealed); }, ThrowsText("has been changed"));
    EXPECT_THAT([&] { DecryptString("plain"); }, ThrowsText("not an encrypted text"));
}

TEST_F(Services, ARegularExpressionThatGivesUpIsAnError) {
    // The search finds "aab" first and then fails over sixty letters that can be split into ones
    // and twos in a vast number of ways.
    const QString text = "aab " + QString(60, 'a') + "!b";
    const TRegularExpression hopeless("(a|aa)+b");
    EXPECT_THAT([&] { hopeless.ForEachMatch(text, [](auto&) { return true; }); }, ThrowsText("backtracking"));
    EXPECT_THAT([] { TRegularExpression("("); }, ThrowsText("Bad regular expression"));
    // In multiline mode the end of a line lies before \r\n too.
    EXPECT_TRUE(TRegularExpression("a$", QRegularExpression::MultilineOption).IsMatch("a\r\nb"));
}

} // namespace
} // namespace Ox
