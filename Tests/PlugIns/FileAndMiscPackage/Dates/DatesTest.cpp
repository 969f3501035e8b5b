/*
 * Tests the two date steps, one that stores a possibly shifted date in a variable and one that
 * measures the span between two dates, along with their property pages. Preamble declares the
 * variables that each run starts with, and the helpers add the properties common to a group of
 * cases. Tests that need other dates must change Preamble before they run a step. Results are read
 * from the variable after the run or from the log.
 */
#include "Support/PageTest.h"

namespace Ox {
namespace {

const QString GetDate = "action.datetime.get";
const QString Diff = "action.datetime.diff";
// Must be the same moment as the variable Start in Preamble, since End is calculated from this
// constant.
const QDateTime Start({2024, 1, 31}, {15, 4, 5}, Qt::UTC);

class Dates : public TPageTest {
protected:
    // Gives each test a valid Preamble, with End equal to Start until the test asks for another
    // span.
    Dates() { EndAfter(0ms); }

    void EndAfter(std::chrono::milliseconds span) {
        // The declared types matter to the tests: Out takes results of differing kinds, Text only
        // strings and Number only integers. Milliseconds are written out so that short spans are
        // not lost.
        Preamble = "variables: {Out: '', Text: {type: string}, Number: {type: integer}, Start: 2024-01-31T15:04:05Z, "
                   "End: {type: datetime, value: " +
                   Start.addMSecs(span.count()).toString(Qt::ISODateWithMs) + "}}";
    }

    TRun FromStart(const QString& properties) {
        return RunStep(GetDate, "DateSource: UseInputVariable, InputVariable: Start, " + properties);
    }

    TRun Measure(const QString& properties) {
        return RunStep(Diff, "StartDateVariableName: Start, EndDateSource: dsVariable, " + properties);
    }
};

TEST_F(Dates, MovesADateByCalendarUnits) {
    // A month after 31 January is clamped to 29 February, as 2024 is a leap year. Nine hours after
    // 15:04 is 00:04 on the next day. In the format, mm stands for the month after yy but for
    // minutes after hh.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Months, ManipulationValue: 1", "240229 1504", "Added 1 months"},
        {"Days, ManipulationValue: -2", "240129 1504", "Added -2 days"},
        {"Weeks, ManipulationValue: 2, ManipulationType: Subtract", "240117 1504", "Subtracted 2 weeks"},
        {"Hours, ManipulationValue: 9", "240201 0004", "Added 9 hours"},
        {"Years, ManipulationValue: 1", "250131 1504", "Added 1 years"},
    };
    for (const auto& [properties, text, line] : cases) {
        const TRun run =
            FromStart(QString("OxVariable: Out, DateFormat: yymmdd hhmm, ManipulationUnit: ") + properties);
        EXPECT_EQ(run.Variable("Out"), text);
        EXPECT_THAT(run.Log, Contains(HasText(line)));
    }
}

/// While it lives, local times are those of the time zone.
class TLocalTimeZone {
public:
    // Whether TZ was set is kept apart from its value, because qgetenv returns an empty array both
    // for an unset and for an empty variable.
    explicit TLocalTimeZone(const char* zone) : FWas(qgetenv("TZ")), FWasSet(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        // The C library has to read TZ again, both here and after it is put back.
        tzset();
    }
    ~TLocalTimeZone() {
        FWasSet ? qputenv("TZ", FWas) : qunsetenv("TZ");
        tzset();
    }
    Q_DISABLE_COPY_MOVE(TLocalTimeZone)

private:
    QByteArray FWas;
    bool FWasSet;
};

// Hours, minutes and seconds go by the clock on the wall, also on the day that summer time begins.
TEST_F(Dates, CountOnTheWallClockAcrossSummerTime) {
    const TLocalTimeZone newYork("America/New_York");
    // These times carry no zone and so are read as New York time, where the clock jumped from
    // 02:00 to 03:00 on 10 March 2024.
    Preamble = "variables: {Out: '', Noon: {type: datetime, value: 2024-03-09T12:00:00}, "
               "NextNoon: {type: datetime, value: 2024-03-10T12:00:00}, "
               "Night: {type: datetime, value: 2024-03-09T02:30:00}}";
    const auto moved = [&](const QString& from, const QString& change) {
        const TRun run = RunStep(GetDate, "DateSource: UseInputVariable, InputVariable: " + from +
                                              ", OxVariable: Out, DateFormat: yyyy-mm-dd hh:nn, " + change);
        return run.Variable("Out");
    };
    // Only 23 hours really pass between the two noons. Counting elapsed time would give 13:00
    // here, and 11:00 in the subtraction below.
    EXPECT_EQ(moved("Noon", "ManipulationUnit: Hours, ManipulationValue: 24"), "2024-03-10 12:00");
    EXPECT_EQ(moved("Noon", "ManipulationUnit: Minutes, ManipulationValue: 1440"), "2024-03-10 12:00");
    EXPECT_EQ(moved("Noon", "ManipulationUnit: Seconds, ManipulationValue: 86400"), "2024-03-10 12:00");
    EXPECT_EQ(moved("NextNoon", "ManipulationUnit: Hours, ManipulationValue: 24, ManipulationType: Subtract"),
              "2024-03-09 12:00");

    // Half past two falls into the hour that was jumped over. It is reported as an error rather
    // than moved, whether a step arrives at it or a project is loaded with it.
    const QString skipped = "The local time 2024-03-10T02:30:00 does not exist in the time zone America/New_York";
    EXPECT_THAT(RunStep(GetDate, "DateSource: UseInputVariable, InputVariable: Night, OxVariable: Out, "
                                 "ManipulationUnit: Days, ManipulationValue: 1"),
                FailsWith(skipped));
    EXPECT_THAT([&] { Load("variables: {Lost: {type: datetime, value: 2024-03-10T02:30:00}}\nsteps: []"); },
                ThrowsText(skipped.toStdString()));

    Preamble = "variables: {Out: '', Start: {type: datetime, value: 2024-03-09T12:00:00}, "
               "End: {type: datetime, value: 2024-03-10T12:00:00}}";
    // A difference follows the same rule as a shift: noon to noon is 24 hours and one full day,
    // though 23 hours elapsed.
    const std::pair<const char*, const char*> spans[] = {{"ResultType: Hours", "24"},
                                                         {"ResultType: Minutes", "1440"},
                                                         {"ResultType: Seconds", "86400"},
                                                         {"ResultType: Days", "1"},
                                                         {"TimeFormat: Default", "1 day, 0 hours"}};
    for (const auto& [properties, result] : spans)
        EXPECT_EQ(Measure(QString("EndDateVariableName: End, ResultVariableName: Out, ") + properties).Variable("Out"),
                  result)
            << properties;
}

TEST_F(Dates, TakesTheDateFromEachSourceAndStoresItByTheVariablesType) {
    EXPECT_THAT(RunStep(GetDate, "OxVariable: End, UseNow: false, TheDate: 2020-02-03T04:05:06").Log,
                ElementsAre(R"(success: Set Variable "End" to "2020-02-03T04:05:06")"));
    // Without a DateFormat the text is day, month and year, 31012024, which an integer variable
    // takes as a number.
    EXPECT_EQ(FromStart("OxVariable: Number").Variable("Number"), "31012024");

    // With no source given the step uses the current time. Taking the time before and after gives
    // bounds that hold however long the run lasts.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = RunStep(GetDate, "OxVariable: End").Project->Variables.Get("End").Value.toDateTime();
    EXPECT_TRUE(before <= now && now <= QDateTime::currentDateTime());
}

TEST_F(Dates, SeparatorsAreTheLocalesUnlessForced) {
    // The default locale belongs to the whole process, so it is put back even when the test ends
    // early.
    const auto restore = qScopeGuard([outer = QLocale()] { QLocale::setDefault(outer); });
    QLocale::setDefault(QLocale::German);
    // In a format the slash stands for the locale's date separator, a dot in German.
    // ForceSeparators keeps the slash, and quoted text is copied as it is, without its quotes.
    EXPECT_EQ(FromStart("OxVariable: Out, DateFormat: d/m").Variable("Out"), "31.1");
    EXPECT_EQ(FromStart(R"(OxVariable: Out, DateFormat: "d/m'a/b'", ForceSeparators: true)").Variable("Out"),
              "31/1a/b");
}

TEST_F(Dates, GetDateTimeSaysWhatIsWrong) {
    // A blank format counts as none. The unit of the shift is a whole number, so 1.5 is refused,
    // and mmm gives the name of a month, which cannot go into an integer.
    const std::pair<const char*, const char*> cases[] = {
        {"OxVariable: Nil", "Variable : Nil - does not exist!"},
        {"OxVariable: Out, DateFormat: ' '", "A Date Format must be specified!"},
        {"OxVariable: Out, DateSource: UseInputVariable, InputVariable: Text", "Error getting datetime from input"},
        {"OxVariable: Out, ManipulationValue: 1.5", "Error converting manipulation value to integer: 1.5"},
        {"OxVariable: Out, ManipulationValue: 2000000000, ManipulationUnit: Years", "outside the years"},
        {"OxVariable: Number, DateFormat: mmm", "Error converting date time formatted string ["},
    };
    for (const auto& [properties, message] : cases)
        EXPECT_THAT(RunStep(GetDate, properties), FailsWith(message));
}

TEST_F(Dates, ADifferenceIsATextOrWholeUnits) {
    // Default names two units and drops the rest, so 48 hours and 5 minutes lose the minutes.
    // ShortAbbreviated does not carry hours into days. A negative span is zero as text but counts
    // without its sign in units, where 47 hours make 1 whole day. 365 days from 31 January 2024
    // end on 30 January 2025, short of a year. The milliseconds of 1000 hours exceed 32 bits.
    const std::tuple<std::chrono::milliseconds, const char*, const char*> cases[] = {
        {65s, "TimeFormat: Default", "1 minute, 5 seconds"},
        {0s, "TimeFormat: Default", "0 milliseconds "},
        {48h + 5min, "TimeFormat: Default", "2 days, 0 hours"},
        {65s, "TimeFormat: Full", "1 minute, 5 seconds, 0 milliseconds"},
        {65s, "TimeFormat: ShortAbbreviated", "1m 5s"},
        {24h + 5min, "TimeFormat: ShortAbbreviated", "24h 5m"},
        {-65s, "TimeFormat: ShortAbbreviated", "0 ms"},
        {65s, "TimeFormat: ShortColon", "1:5.000"},
        {65s, "TimeFormat: ShortColonPadded", "01:05.000"},
        {1h + 23ms, "TimeFormat: ShortColonPadded", "001:00:00.023"},
        {1h + 5s, "TimeFormat: FullTimeAbbreviated", "1h 0m 5s 0ms"},
        {365 * 24h, "ResultType: Years", "0"},
        {61 * 24h, "ResultType: Months", "2"},
        {-47h, "ResultType: Days", "1"},
        {1000h, "ResultType: MilliSeconds", "3600000000"},
    };
    for (const auto& [span, properties, result] : cases) {
        // Changes End in Preamble and so must come before Measure, which runs the step with it.
        EndAfter(span);
        EXPECT_EQ(Measure(QString("EndDateVariableName: End, ResultVariableName: Out, ") + properties).Variable("Out"),
                  result);
    }
}

TEST_F(Dates, ADifferenceChecksTheTypesOfItsVariables) {
    // Start is declared without a type, which is accepted for the start date but not for the end
    // date.
    EXPECT_THAT(Measure("EndDateVariableName: Start"), FailsWith("Variable [Start] type is not DateTime"));
    EXPECT_THAT(Measure("EndDateVariableName: End, ResultVariableName: Text, ResultType: Days"),
                FailsWith("Variable [Text] type is not Integer or Variant"));
    // Without a ResultType the result is a text, so the integer variable is refused.
    EXPECT_THAT(RunStep(Diff, "StartDateVariableName: End, ResultVariableName: Number"),
                FailsWith("Variable [Number] type is not String or Variant"));
}

TEST_F(Dates, TheDatePagePreviewsAndValidates) {
    const TOpenPages pages = OpenPages(GetDate, "DateSource: UseSpecified, TheDate: 2020-02-03T04:05:06");
    pages.Set("dtpDate", QDate(2021, 3, 4));
    // The example follows the changed date at once, as day, month and year.
    EXPECT_EQ(pages.Get("lblDate"), "Example: 04032021");

    pages.Set("rbVariable", true);
    EXPECT_FALSE(pages.PressOk());
    // All problems of the page are gathered into one message, and the page stays open.
    EXPECT_THAT(Dialogs.Messages, ElementsAre("No Input variable selected\r\nNo Output variable selected"));

    pages.Set("rbSpecified", true);
    pages.Set("cbVariable", "End");
    // A datetime variable stores the date itself, so a text format has no use.
    EXPECT_FALSE(pages.IsEnabled("edtFormat"));
    // Only the day was picked anew; the time of day from the stored date is kept.
    EXPECT_THAT(pages.Saved(), Contains("TheDate: 2021-03-04T04:05:06"));
}

TEST_F(Dates, TheDifferencePageOffersVariablesThatFitTheResult) {
    const TOpenPages pages = OpenPages(Diff, "ResultVariableName: Text");
    EXPECT_EQ(pages.Get("cbResultVariable"), "Text");
    pages.Set("cbResultType", "Days");
    // Whole units cannot go into a string variable, so changing the result type clears the choice.
    // Number fits both Days and Hours and survives the next change.
    EXPECT_EQ(pages.Get("cbResultVariable"), "");
    pages.Set("cbResultVariable", "Number");
    pages.Set("cbResultType", "Hours");
    pages.Set("cbEndVariable", "End");
    // The end variable picked above is not among the saved properties; no EndDateSource of
    // dsVariable was chosen here.
    EXPECT_THAT(pages.Saved(), ElementsAre("ResultVariableName: Number", "ResultType: Hours"));
}

} // namespace
} // namespace Ox
