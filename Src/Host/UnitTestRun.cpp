#include "UnitTestRun.h"

#include <QXmlStreamWriter>

namespace Ox {
namespace {

void WriteTest(QXmlStreamWriter& xml, const TOxUnitTestResult& test) {
    xml.writeStartElement("test");
    xml.writeAttribute("name", test.TestName);
    xml.writeAttribute("result", !test.TestExecuted ? "not-run" : test.TestPassed ? "passed" : "failed");
    if (test.TestExecuted) {
        xml.writeAttribute("start", test.StartTime.toString(Qt::ISODateWithMs));
        xml.writeAttribute("end", test.EndTime.toString(Qt::ISODateWithMs));
        xml.writeAttribute("duration-ms", QString::number(test.DurationMs));
    }
    if (!test.FailureMessage.isEmpty())
        xml.writeTextElement("message", test.FailureMessage);
    if (!test.FailureStackTrace.isEmpty())
        xml.writeTextElement("stack-trace", test.FailureStackTrace);
    xml.writeEndElement();
}

} // namespace

TOxUnitTestRun::TOxUnitTestRun(QString name, TOxArrayOfNUnitTestResult results)
    : Name(std::move(name)), Results(std::move(results)) {
    for (const TOxUnitTestResult& test : Results) {
        ++(!test.TestExecuted ? NotRun : test.TestPassed ? Passed : Failed);
        DurationMs += test.DurationMs;
    }
}

QString TOxUnitTestRun::AsXmlString() const {
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement("test-run");
    xml.writeAttribute("name", Name);
    xml.writeAttribute("total", QString::number(Results.size()));
    xml.writeAttribute("passed", QString::number(Passed));
    xml.writeAttribute("failed", QString::number(Failed));
    xml.writeAttribute("not-run", QString::number(NotRun));
    xml.writeAttribute("duration-ms", QString::number(DurationMs));
    for (const TOxUnitTestResult& test : Results)
        WriteTest(xml, test);
    xml.writeEndElement();
    return text;
}

} // namespace Ox
