/*
 * Reads the test cases out of an NUnit results file in either of two XML formats. A TLayout per
 * version says where the duration, start and outcome are kept, so the reading code is shared.
 * ReadTestsIn walks the tree and ReadTest fills one result, both moving a common clock that begins
 * at the start of the run. A file that cannot be loaded gives an empty list, whereas a malformed
 * boolean, or an unknown root when the version is to be detected, raises EOxError.
 */
#include "OxNUnitUtils.h"

#include "Platform/System/Strings.h"
#include "Platform/Xml/Xml.h"

#include <cmath>

namespace Ox {
namespace {

/// Three years. A test that claims more counts as having no duration, which keeps sums and times in range.
constexpr double LongestDurationMs = 1e11;

// Numbers count as well: "1" is true and "0" false. Empty text is neither a word nor a number, so
// it throws.
bool BooleanAttribute(TXmlNode element, const char* name) {
    const QString text = AttributeOf(element, name);
    if (SameText(text, u"True") || SameText(text, u"False"))
        return SameText(text, u"True");
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        throw EOxError('\'' + text + "' is not a valid boolean value");
    return number != 0;
}

/// Where the two versions keep what is read.
struct TLayout {
    const char* Root;
    const char* Duration;
    QString (*StartText)(TXmlNode root);
    bool (*Ran)(TXmlNode test);
    bool (*Passed)(TXmlNode test);
};

/// By TNUnitVersion.
constexpr TLayout Layouts[] = {
    {
        .Root = "test-results",
        .Duration = "time",
        .StartText = [](TXmlNode root) -> QString {
            return AttributeOf(root, "date") + ' ' + AttributeOf(root, "time");
        },
        .Ran = [](TXmlNode test) { return BooleanAttribute(test, "executed"); },
        .Passed = [](TXmlNode test) { return BooleanAttribute(test, "success"); },
    },
    {
        .Root = "test-run",
        .Duration = "duration",
        .StartText = [](TXmlNode root) { return AttributeOf(root, "start-time"); },
        .Ran = [](TXmlNode test) { return AttributeOf(test, "runstate") == u"Runnable"; },
        .Passed = [](TXmlNode test) { return AttributeOf(test, "result") == u"Passed"; },
    },
};

std::optional<TXmlDocument> TryLoad(const QString& path) {
    try {
        return TXmlDocument::FromFile(path);
    } catch (const EOxError&) {
        return std::nullopt;
    }
}

// Dashes become slashes so that both spellings of a date fit the one format. Text that does not
// parse falls back to the current time.
QDateTime StartOfRun(const TLayout& layout, TXmlNode root) {
    const QDateTime start = QDateTime::fromString(layout.StartText(root).replace('-', '/'), u"yyyy/M/d h:m:s");
    return start.isValid() ? start : QDateTime::currentDateTime();
}

// "0.25" gives 250. Text that is no number gives 0, and so does "nan", since it fails the
// comparison; llrint thus gets only values in range.
qint64 DurationMs(const QString& seconds) {
    const double milliseconds = seconds.toDouble() * 1000;
    return std::abs(milliseconds) <= LongestDurationMs ? std::llrint(milliseconds) : 0;
}

TOxUnitTestResult ReadTest(const TLayout& layout, TXmlNode element, QDateTime& clock) {
    TOxUnitTestResult test{.TestExecuted = layout.Ran(element), .TestName = AttributeOf(element, "name")};
    // A test that was not run keeps its default times and does not move the clock.
    if (!test.TestExecuted)
        return test;
    test.TestPassed = layout.Passed(element);
    test.DurationMs = DurationMs(AttributeOf(element, layout.Duration));
    test.StartTime = clock;
    // Tests are laid end to end: from 0, durations of 200 and 300 ms give 0 to 200 and 200 to 500.
    test.EndTime = clock = clock.addMSecs(test.DurationMs);
    if (!test.TestPassed) {
        test.FailureMessage = TextOf(element.first_element_by_path("failure/message")).trimmed();
        test.FailureStackTrace = TextOf(element.first_element_by_path("failure/stack-trace")).trimmed();
    }
    return test;
}

void ReadTestsIn(const TLayout& layout, TXmlNode element, QDateTime& clock, TOxArrayOfNUnitTestResult& results) {
    if (element.name() == std::string_view("test-case"))
        results.push_back(ReadTest(layout, element, clock));
    // Suites can be nested, so the children of each element are searched too; document order
    // decides which test comes first on the clock.
    for (const TXmlNode child : element.children())
        ReadTestsIn(layout, child, clock, results);
}

TOxArrayOfNUnitTestResult ReadTests(const TLayout& layout, TXmlNode root, const QDateTime& startTime) {
    const QDateTime start = startTime.isValid() ? startTime : StartOfRun(layout, root);
    // With a fixed offset, moving the clock needs no look at the time zone.
    QDateTime clock = start.toOffsetFromUtc(start.offsetFromUtc());
    TOxArrayOfNUnitTestResult results;
    ReadTestsIn(layout, root, clock, results);
    return results;
}

} // namespace

// Indexes Layouts by version, so a new version needs its layout at the same position.
TOxArrayOfNUnitTestResult TNUnitUtils::LoadNUnitResultsFile(TNUnitVersion version, const QString& path,
                                                            const QDateTime& startTime) {
    const auto document = TryLoad(path);
    return document ? ReadTests(Layouts[version], document->Root(), startTime) : TOxArrayOfNUnitTestResult();
}

TOxArrayOfNUnitTestResult TNUnitUtils::LoadNUnitResultsFile(const QString& path) {
    const auto document = TryLoad(path);
    if (!document)
        return {};
    // Each root name belongs to one version. The empty start time passed on makes ReadTests take
    // the time from the file.
    for (const TLayout& layout : Layouts)
        if (NameOf(document->Root()) == layout.Root)
            return ReadTests(layout, document->Root(), {});
    throw EOxError("The root node in the NUnit file is not either \"test-result\" or \"test-run\" for NUnit version "
                   "2.6 or 3.0 respectively.");
}

} // namespace Ox

#include "moc_OxNUnitUtils.cpp"
