#pragma once

#include "HostFixture.h"

#include <QObject>

#include <memory>

namespace testing {

// The base of a suite whose tests run on the virtual platform: QtTest calls these slots around the
// suite and around each of its tests, and `fixture` holds the running test's platform. A suite with
// set-up of its own declares the same slot and calls the base's: first in init, last in cleanup.
class HostTestCase : public QObject {
    Q_OBJECT

public:
    // Whether an error that reached the application's error report fails the test that raised it.
    enum class ReportedErrors { Allowed, FailTheTest };

    explicit HostTestCase(ReportedErrors errors = ReportedErrors::Allowed)
        : FErrors(errors) {}

protected slots:
    // Once per suite: the host's default font and the classes of the stored forms.
    void initTestCase();
    // A fresh virtual platform for each test.
    void init();
    // Unbinds the test's platform; checks that no window is left shown and, where the suite asks,
    // that no error was reported.
    void cleanup();

protected:
    std::unique_ptr<HostFixture> fixture;

private:
    ReportedErrors FErrors;
};

} // namespace testing
