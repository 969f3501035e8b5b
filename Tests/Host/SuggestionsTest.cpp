/*
 * Pins when a misspelt name earns a suggestion. Each case gives a name, the known names and the
 * one expected, or null where the answer must be an empty text.
 */
#include "Host/Suggestions.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

TEST(Suggestions, AreOfferedOnlyWhenNear) {
    const QStringList variables = {"HOME", "PATH", "Count", "OutputFolder"};
    const QStringList types = {"action.files.copy", "action.files.move", "action.xcopy", "action.spellcheck"};
    // Swapped or missing letters and a different case are near enough, but a missing part of a
    // dotted name is not: "action.copy" does not suggest "action.files.copy".
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"rnu", {"run", "check"}, "run"},
        {"Cuont", variables, "Count"},
        {"outputfodler", variables, "OutputFolder"},
        {"action.files.cpoy", types, "action.files.copy"},
        {"action.spellchek", types, "action.spellcheck"},
        {"Nope", variables, nullptr},
        {"Hom", variables, "HOME"},
        {"action.nope", types, nullptr},
        {"action.copy", {"action.files.copy"}, nullptr},
    };
    for (const auto& [name, known, meant] : cases)
        EXPECT_EQ(DidYouMean(name, known), meant ? QString("; did you mean \"%1\"?").arg(meant) : QString()) << name;
}

} // namespace
} // namespace Ox
