#pragma once

#include <QDateTime>

#include <vector>

namespace Ox {

struct TOxUnitTestResult {
    bool TestPassed = false;
    bool TestExecuted = false;
    QString TestName;
    QString FailureMessage;
    QString FailureStackTrace;
    qint64 DurationMs = 0;
    QDateTime StartTime;
    QDateTime EndTime;
};
using TOxArrayOfNUnitTestResult = std::vector<TOxUnitTestResult>;

/// The results of one run of a test runner, with their totals.
struct TOxUnitTestRun {
    TOxUnitTestRun(QString name, TOxArrayOfNUnitTestResult results);

    QString Name;
    TOxArrayOfNUnitTestResult Results;
    qint64 Passed = 0;
    qint64 Failed = 0;
    qint64 NotRun = 0;
    qint64 DurationMs = 0;

    /// A <test-run> element with a <test> for each result.
    QString AsXmlString() const;
};

} // namespace Ox
