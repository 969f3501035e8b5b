#pragma once

#include "Host/UnitTestRun.h"

#include <QObject>

namespace Ox {

/// Reads the results files of the NUnit console runners, one result for each test case in document order.
///
/// A file that is missing or is not well-formed XML has no results. A Boolean attribute that is none throws EOxError.
class TNUnitUtils {
    Q_GADGET

public:
    enum TNUnitVersion { Version26, Version30 };
    Q_ENUM(TNUnitVersion)

    /// The tests follow one another from `startTime`, or, when that is not valid, from the time that the file names.
    static TOxArrayOfNUnitTestResult LoadNUnitResultsFile(TNUnitVersion version, const QString& path,
                                                          const QDateTime& startTime);
    /// Tells the version from the root element, and throws EOxError for one of neither version.
    static TOxArrayOfNUnitTestResult LoadNUnitResultsFile(const QString& path);
};

/// By TNUnitVersion.
inline const QStringList NUnitVersionNames = {"NUnit 2.6", "NUnit 3.0"};

} // namespace Ox
