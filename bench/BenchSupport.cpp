#include "BenchSupport.h"

#include "Unit2.h"
#include <zarel/host/controls/Application.h>
#include <zarel/host/graphics/StyleManager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

namespace bench {

double wallMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(p / 100.0 * double(values.size()));
    const std::size_t index = std::size_t(std::clamp(rank, 1.0, double(values.size()))) - 1;
    return values[index];
}

double maximum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

DemoWindow::DemoWindow() {
    // The embedded styles register once per process; a second registration would be refused.
    static bool stylesLoaded = false;
    if (!stylesLoaded) {
        host::TStyleManager::LoadEmbeddedStyles(QStringLiteral(":/zarel/styles"));
        registerDemoClasses(host::ClassRegistry::Global());
        stylesLoaded = true;
    }
    FApplication = std::make_unique<host::TApplication>();
    FApplication->Initialize();
    host::TStyleManager::TrySetStyle(QStringLiteral("ZarelSystem"), true);
    FForm = FApplication->CreateForm<TForm2>();
}

DemoWindow::~DemoWindow() = default;

bool showActive(QWidget* window) {
    if (auto* form = dynamic_cast<host::TForm*>(window))
        form->Show();
    else
        window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    const bool active = QTest::qWaitForWindowActive(window, 5000);
    flushEvents();
    return active;
}

void flushEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

namespace {
QEventLoop* currentLoop = nullptr;
}

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        const qint64 left = timeoutMs - elapsed.elapsed();
        if (left <= 0)
            return false;
        QEventLoop loop;
        QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        QEventLoop* outer = std::exchange(currentLoop, &loop);
        loop.exec();
        currentLoop = outer;
    }
    return true;
}

void wake() {
    if (currentLoop)
        currentLoop->quit();
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QEventLoop* outer = std::exchange(currentLoop, nullptr);
    loop.exec();
    currentLoop = outer;
}

void result(const QString& what, const QString& measured, const QString& target, const char* verdict) {
    std::printf("RESULT|%s|%s|%s|%s\n", qPrintable(what), qPrintable(measured), qPrintable(target),
                verdict ? verdict : "");
    std::fflush(stdout);
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

QString duration(double ms) {
    if (std::abs(ms) < 1.0)
        return QStringLiteral("%1 us").arg(ms * 1e3, 0, 'f', ms * 1e3 < 10 ? 2 : 1);
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 10 ? 3 : 1);
}

} // namespace bench
