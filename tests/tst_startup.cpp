// The program's start-up: the style it asks for, what it does when the style is missing or an
// embedded style cannot be read, and when the window's description is missing.
#include "HostTestCase.h"
#include "Startup.h"
#include "Unit2.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/graphics/StyleManager.h>
#include <zarel/host/platform/Resources.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace host;

namespace {

QByteArray embeddedStyle() {
    QFile file(QStringLiteral(":/zarel/styles/ZarelSystem.zstyle"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Watches the application for the demonstration window: what was in force when its first child
// control arrived (it is being read then), and whether it was shown.
class MainWindowWatch : public QObject {
public:
    explicit MainWindowWatch(const testing::VirtualPlatform& platform)
        : FPlatform(platform) {
        qApp->installEventFilter(this);
    }
    ~MainWindowWatch() override { qApp->removeEventFilter(this); }

    bool created = false;
    QString styleAtCreation;
    QString styleSheetAtCreation;
    QColor windowColourAtCreation;
    int errorsAtCreation = -1;
    bool shown = false;
    QString captionWhenShown;
    QPointer<TForm2> window;
    // Called when the window is first shown.
    std::function<void(TForm2*)> onShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* form = dynamic_cast<TForm2*>(watched);
        if (!form)
            return false;
        if (event->type() == QEvent::ChildAdded && !created) {
            created = true;
            window = form;
            styleAtCreation = TStyleManager::ActiveStyleName();
            styleSheetAtCreation = qApp->styleSheet();
            windowColourAtCreation = QApplication::palette().color(QPalette::Window);
            errorsAtCreation = int(FPlatform.Errors.size());
        } else if (event->type() == QEvent::Show && !shown) {
            shown = true;
            captionWhenShown = form->Caption();
            if (onShown)
                onShown(form);
        }
        return false;
    }

private:
    const testing::VirtualPlatform& FPlatform;
};

} // namespace

class tst_Startup : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void initTestCase() {
        HostTestCase::initTestCase();
        defaultStyle = QApplication::style()->name();
        defaultPalette = QApplication::palette();
        QVERIFY(!embeddedStyle().isEmpty());
    }
    void init() {
        HostTestCase::init();
        watch = std::make_unique<MainWindowWatch>(fixture->platform);
        // The program registers its styles once per run; every test here is a fresh run.
        TStyleManager::Reset();
    }
    void cleanup() {
        watch.reset();
        setResourceRoot(QStringLiteral(":/zarel"));
        TStyleManager::Reset();
        qApp->setStyleSheet(QString());
        QApplication::setStyle(defaultStyle);
        QApplication::setPalette(defaultPalette);
        HostTestCase::cleanup();
    }

    void styleIsInForceBeforeTheMainWindow_data();
    void styleIsInForceBeforeTheMainWindow();
    void trySetStyle_data();
    void trySetStyle();
    void missingStyleIsReportedAndTheProgramGoesOn_data();
    void missingStyleIsReportedAndTheProgramGoesOn();
    void unreadableStyleStopsTheStartup_data();
    void unreadableStyleStopsTheStartup();
    void missingDescriptionStopsTheStartup();
    void closingTheMainWindowEndsTheProgram();
    void styleLineEndsAndByteOrderMark_data();
    void styleLineEndsAndByteOrderMark();
    void styleFilesAreReadOnlyWhenRegularAndSmall_data();
    void styleFilesAreReadOnlyWhenRegularAndSmall();
    void manyUnreadableStylesGiveAMessageOfBoundedLength();

private:
    // A directory holding the given style files (name → content).
    std::unique_ptr<QTemporaryDir> styleDirectory(const QMap<QString, QByteArray>& files) {
        auto dir = std::make_unique<QTemporaryDir>();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(dir->filePath(it.key()));
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        return dir;
    }
    void checkNoWindowLeft() {
        QVERIFY(!watch->window);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!dynamic_cast<TForm2*>(w), "the main window outlived the start-up");
    }

    std::unique_ptr<MainWindowWatch> watch;
    QString defaultStyle;
    QPalette defaultPalette;
};

void tst_Startup::styleIsInForceBeforeTheMainWindow_data() {
    QTest::addColumn<QString>("requested");
    QTest::newRow("as stored") << "ZarelSystem";
    QTest::newRow("lower case") << "zarelsystem";
    QTest::newRow("upper case") << "ZARELSYSTEM";
}

void tst_Startup::styleIsInForceBeforeTheMainWindow() {
    QFETCH(QString, requested);
    demo::StartupOptions options;
    options.styleName = requested;
    options.runMessageLoop = false;
    QCOMPARE(demo::runDemo(options), 0);

    // No message box; the window was read with the style's look already applied, then shown.
    QVERIFY(fixture->platform.Messages.isEmpty());
    QVERIFY(fixture->platform.Errors.isEmpty());
    QVERIFY(watch->created);
    QCOMPARE(watch->styleAtCreation, QStringLiteral("ZarelSystem"));
    QCOMPARE(watch->styleSheetAtCreation, parseStyle(embeddedStyle()).styleSheet);
    QVERIFY(!watch->styleSheetAtCreation.isEmpty());
    QCOMPARE(watch->windowColourAtCreation, QColor(0xF3, 0xEE, 0xE6));
    QVERIFY(watch->shown);
    QCOMPARE(watch->captionWhenShown, QStringLiteral(" Testanwendung für das animierte Pagecontrol"));
    checkNoWindowLeft();
}

void tst_Startup::trySetStyle_data() {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("showErrorDialog");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("lower case") << "zarelsystem" << true << true << QStringList{};
    QTest::newRow("mixed case") << "zAReLsYsTeM" << true << true << QStringList{};
    QTest::newRow("a prefix is not the name")
        << "Zarel" << true << false << QStringList{"Stil 'Zarel' nicht gefunden"};
    QTest::newRow("blanks count") << "ZarelSystem " << true << false
                                  << QStringList{"Stil 'ZarelSystem ' nicht gefunden"};
    QTest::newRow("quietly") << "Windows" << false << false << QStringList{};
}

void tst_Startup::trySetStyle() {
    QFETCH(QString, requested);
    QFETCH(bool, showErrorDialog);
    QFETCH(bool, found);
    QFETCH(QStringList, errors);
    TStyleManager::LoadEmbeddedStyles();
    QCOMPARE(TStyleManager::StyleNames(), QStringList{"ZarelSystem"});

    QCOMPARE(TStyleManager::TrySetStyle(requested, showErrorDialog), found);
    QCOMPARE(TStyleManager::ActiveStyleName(), found ? QStringLiteral("ZarelSystem") : QString());
    QCOMPARE(qApp->styleSheet().isEmpty(), !found);
    QCOMPARE(fixture->platform.Errors, errors);
    QVERIFY(fixture->platform.Messages.isEmpty());
}

void tst_Startup::missingStyleIsReportedAndTheProgramGoesOn_data() {
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("no style at all") << QByteArray();
    QByteArray other = embeddedStyle();
    other.replace("Name=ZarelSystem", "Name=ZarelWinter");
    QTest::newRow("only another style") << other;
}

void tst_Startup::missingStyleIsReportedAndTheProgramGoesOn() {
    QFETCH(QByteArray, other);
    QMap<QString, QByteArray> files;
    if (!other.isEmpty())
        files.insert(QStringLiteral("ZarelWinter.zstyle"), other);
    const auto dir = styleDirectory(files);
    demo::StartupOptions options;
    options.styleDirectory = dir->path();
    options.runMessageLoop = false;
    QCOMPARE(demo::runDemo(options), 0);

    // One box with the error symbol, shown before the main window was made; then the window in the
    // default look.
    QCOMPARE(fixture->platform.Errors, QStringList{"Stil 'ZarelSystem' nicht gefunden"});
    QVERIFY(fixture->platform.Messages.isEmpty());
    QVERIFY(watch->created);
    QCOMPARE(watch->errorsAtCreation, 1);
    QCOMPARE(watch->styleAtCreation, QString());
    QCOMPARE(watch->styleSheetAtCreation, QString());
    QCOMPARE(watch->windowColourAtCreation, defaultPalette.color(QPalette::Window));
    QVERIFY(watch->shown);
    checkNoWindowLeft();
}

void tst_Startup::unreadableStyleStopsTheStartup_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QString>("message");
    const QByteArray good = embeddedStyle();
    const QByteArray noHeader = QByteArray(good).replace("ZAREL_STYLE 1.0", "ZAREL_STYLE 2.0");
    const QByteArray badColour = QByteArray(good).replace("Window=#F3EEE6", "Window=#F3EEXX");
    const QByteArray renamed = QByteArray(good).replace("Name=ZarelSystem", "Name=ZARELSYSTEM");

    QTest::newRow("wrong header") << QStringList{"Broken.zstyle", "ZarelSystem.zstyle"}
                                  << QList<QByteArray>{noHeader, good}
                                  << "Stil 'BROKEN' kann nicht geladen werden";
    QTest::newRow("empty file") << QStringList{"Empty.zstyle"} << QList<QByteArray>{QByteArray()}
                                << "Stil 'EMPTY' kann nicht geladen werden";
    QTest::newRow("bad colour") << QStringList{"ZarelSystem.zstyle"} << QList<QByteArray>{badColour}
                                << "Stil 'ZARELSYSTEM' kann nicht geladen werden";
    // Names are compared without regard to case; the later file (by name) loses.
    QTest::newRow("name taken") << QStringList{"Copy.zstyle", "ZarelSystem.zstyle"}
                                << QList<QByteArray>{renamed, good}
                                << "Stil 'ZARELSYSTEM' kann nicht geladen werden";
    QTest::newRow("several") << QStringList{"Broken.zstyle", "Empty.zstyle", "ZarelSystem.zstyle"}
                             << QList<QByteArray>{noHeader, QByteArray(), good}
                             << QStringLiteral("Stile BROKEN, EMPTY können nicht geladen werden");
}

void tst_Startup::unreadableStyleStopsTheStartup() {
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QString, message);
    QMap<QString, QByteArray> files;
    for (int i = 0; i < names.size(); ++i)
        files.insert(names[i], contents[i]);
    const auto dir = styleDirectory(files);
    demo::StartupOptions options;
    options.styleDirectory = dir->path();
    options.runMessageLoop = false;
    QCOMPARE(demo::runDemo(options), 1);

    // The error is shown; no style was applied and no window made.
    QCOMPARE(fixture->platform.Errors, QStringList{message});
    QVERIFY(fixture->platform.Messages.isEmpty());
    QCOMPARE(TStyleManager::ActiveStyleName(), QString());
    QVERIFY(!watch->created);
    QVERIFY(!watch->shown);
    checkNoWindowLeft();
}

void tst_Startup::missingDescriptionStopsTheStartup() {
    QTemporaryDir emptyResources;
    setResourceRoot(emptyResources.path());
    demo::StartupOptions options;
    options.runMessageLoop = false;
    QCOMPARE(demo::runDemo(options), 1);

    QCOMPARE(fixture->platform.Errors, QStringList{"Ressource TForm2 nicht gefunden"});
    QVERIFY(fixture->platform.Messages.isEmpty());
    QVERIFY(!watch->created);
    QVERIFY(!watch->shown);
    checkNoWindowLeft();
}

void tst_Startup::closingTheMainWindowEndsTheProgram() {
    // Once the message loop runs, the user closes the window.
    watch->onShown = [](TForm2* form) {
        QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
    };
    // Should the loop not end, it is stopped after a deadline and the test fails.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    deadline.start(10000);

    const int exitCode = demo::runDemo();
    deadline.stop();
    QVERIFY(watch->shown);
    QCOMPARE(exitCode, 0);
    QVERIFY(fixture->platform.Errors.isEmpty());
    checkNoWindowLeft();
}

void tst_Startup::styleLineEndsAndByteOrderMark_data() {
    QTest::addColumn<QByteArray>("text");
    const QByteArray lf = embeddedStyle();
    const QByteArray crlf = QByteArray(lf).replace("\n", "\r\n");
    const QByteArray cr = QByteArray(lf).replace("\n", "\r");
    const QByteArray bom = "\xEF\xBB\xBF";
    QTest::newRow("LF") << lf;
    QTest::newRow("CR LF") << crlf;
    QTest::newRow("CR") << cr;
    QTest::newRow("byte-order mark, LF") << bom + lf;
    QTest::newRow("byte-order mark, CR LF") << bom + crlf;
    QTest::newRow("byte-order mark, CR") << bom + cr;
}

void tst_Startup::styleLineEndsAndByteOrderMark() {
    QFETCH(QByteArray, text);
    const StyleDescription expected = parseStyle(embeddedStyle());
    const StyleDescription style = parseStyle(text);
    QCOMPARE(style.name, QStringLiteral("ZarelSystem"));
    QCOMPARE(style.version, expected.version);
    QCOMPARE(style.authorUrl, expected.authorUrl);
    QCOMPARE(style.palette, expected.palette);
    QCOMPARE(style.styleSheet, expected.styleSheet);
}

void tst_Startup::styleFilesAreReadOnlyWhenRegularAndSmall_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("linked to a device") << "device link";
    QTest::newRow("a pipe") << "pipe";
    // A readable style that goes on past 1 MB.
    QTest::newRow("past 1 MB") << "bytes 1048577";
}

void tst_Startup::styleFilesAreReadOnlyWhenRegularAndSmall() {
    QFETCH(QString, kind);
    const auto dir = styleDirectory({{QStringLiteral("ZarelSystem.zstyle"), embeddedStyle()}});
    const QString hostile = dir->filePath(QStringLiteral("Hostile.zstyle"));
    if (kind == QLatin1String("device link")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), hostile));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(hostile).constData(), 0600), 0);
    } else {
        QByteArray other = embeddedStyle();
        other.replace("Name=ZarelSystem", "Name=ZarelWinter");
        QFile file(hostile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(other), other.size());
        QVERIFY(file.resize(kind.mid(6).toLongLong())); // the rest sparse, nothing written
    }

    QString raised;
    try {
        TStyleManager::LoadEmbeddedStyles(dir->path());
    } catch (const EStyleError& e) {
        raised = e.message();
    }
    QCOMPARE(raised, QStringLiteral("Stil 'HOSTILE' kann nicht geladen werden"));
    QCOMPARE(TStyleManager::StyleNames(), QStringList{"ZarelSystem"});
}

void tst_Startup::manyUnreadableStylesGiveAMessageOfBoundedLength() {
    // Five hundred empty styles with long names: the message names as many as fit in a screen's worth.
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 500; ++i)
        files.insert(
            QStringLiteral("Broken%1%2.zstyle").arg(i, 3, 10, QLatin1Char('0')).arg(QString(90, u'x')),
            QByteArray());
    const auto dir = styleDirectory(files);
    QString raised;
    try {
        TStyleManager::LoadEmbeddedStyles(dir->path());
    } catch (const EStyleError& e) {
        raised = e.message();
    }
    QVERIFY2(raised.startsWith(QStringLiteral("Stile BROKEN000XXX")), qPrintable(raised.left(80)));
    QVERIFY2(raised.endsWith(QStringLiteral("… können nicht geladen werden")), qPrintable(raised.right(80)));
    QVERIFY2(raised.size() <= 2000, qPrintable(QString::number(raised.size())));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
