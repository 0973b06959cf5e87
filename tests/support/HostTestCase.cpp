#include "HostTestCase.h"

#include <QTest>

namespace testing {

void HostTestCase::initTestCase() {
    HostFixture::initTestCase();
}

void HostTestCase::init() {
    fixture = std::make_unique<HostFixture>();
}

void HostTestCase::cleanup() {
    const QStringList errors = fixture->platform.Errors;
    fixture.reset();
    if (FErrors == ReportedErrors::FailTheTest)
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QStringLiteral("; "))));
}

} // namespace testing
