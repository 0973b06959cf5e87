#pragma once

#include <QHash>
#include <QObject>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TForm2;

namespace host {
class TApplication;
class TForm;
} // namespace host

namespace bench {

// Wall time and the CPU time of the whole process (all threads), in milliseconds.
double wallMs();
double cpuMs();

// Median, percentile (0..100, nearest rank) and maximum of a sample; 0 for an empty one.
double median(std::vector<double> values);
double percentile(std::vector<double> values, double p);
double maximum(const std::vector<double>& values);

// The demonstration window as the program creates it: embedded styles, the host application with
// its default font, the "ZarelSystem" style, then TForm2 from its stored description.
class DemoWindow {
public:
    DemoWindow();
    ~DemoWindow();
    DemoWindow(const DemoWindow&) = delete;
    DemoWindow& operator=(const DemoWindow&) = delete;

    TForm2* form() const { return FForm; }

private:
    std::unique_ptr<host::TApplication> FApplication;
    TForm2* FForm = nullptr;
};

// Shows the window and makes it the active one, as a desktop does; false when it never became active.
bool showActive(QWidget* window);
// Delivers posted events (paints among them) without waiting for anything.
void flushEvents();
// Runs the event loop until `done` answers true or `timeoutMs` have passed; answers `done()`.
// `done` is asked again only after wake() (call it from the hooks that change its answer), so that
// the wait itself adds no timer of its own.
bool runUntil(const std::function<bool()>& done, int timeoutMs);
void wake();
// Runs the event loop for `ms` milliseconds of wall time.
void runFor(int ms);

// One line of the summary table that bench/run-bench prints at the end:
// "RESULT|<what>|<measured>|<target>|<verdict>". An empty target gives no verdict.
void result(const QString& what, const QString& measured, const QString& target = {},
            const char* verdict = nullptr);
const char* verdict(bool met);

// "12.3 us" style formatting of a duration given in milliseconds.
QString duration(double ms);

} // namespace bench
