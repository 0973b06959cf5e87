#include "FuzzTargets.h"

#include "VirtualPlatform.h"
#include <zarel/ZarelRegistration.h>
#include <zarel/host/controls/Application.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/core/DataModule.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/forms/ClassBuilder.h>
#include <zarel/host/forms/FormParser.h>
#include <zarel/host/forms/FormReader.h>
#include <zarel/host/forms/PropertyValues.h>
#include <zarel/host/graphics/StyleManager.h>

#include <QApplication>
#include <QDir>

#include <memory>
#include <stdexcept>

namespace fuzzing {

namespace {

// The handlers that the demonstration window's description binds; here they do nothing, so that
// only the reader is under test.
const char* const kHandlerNames[] = {"FormCreate",
                                     "FormResize",
                                     "Panel2Resize",
                                     "Button1Click",
                                     "AnimationPanel1Animate",
                                     "AnimationPanel1FixedChange",
                                     "AnimationPanel1StateChange"};

// Windows up to this size are shown: their pixels (64 MB at most) stay well below the 256 MB that
// the fuzzers allow one allocation. A larger one that the reader allows is read and checked only.
constexpr int kLargestShownWindow = 4096;

bool namesDataModule(const QString& className) {
    return className.compare(QLatin1String("TZarelAnimationPanelImages"), Qt::CaseInsensitive) == 0 ||
           className.compare(QLatin1String("TDataModule"), Qt::CaseInsensitive) == 0;
}

// The reader's error text, which must fit in a message box.
QString checkedMessage(const host::Exception& e) {
    if (e.message().size() > host::messages::kMaxMessageLength)
        throw std::logic_error("an error text of " + std::to_string(e.message().size()) + " characters");
    return e.message();
}

// Shows a window that was read, with everything in it, as the program would.
void showWindow(host::TForm& form) {
    if (form.Width() > host::kMaxStoredWindowExtent || form.Height() > host::kMaxStoredWindowExtent)
        throw std::logic_error("a window of " + std::to_string(form.Width()) + " x " +
                               std::to_string(form.Height()) + " pixels was read");
    if (form.Width() > kLargestShownWindow || form.Height() > kLargestShownWindow)
        return;
    form.Show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    form.close();
}

} // namespace

void initialise() {
    QApplication::setFont(host::defaultFont());
    zarel::registerZarelComponents(host::ClassRegistry::Global());
    // The stored roots' classes, widened so that a plain form or data module can be filled: the real
    // classes read their own embedded description in their constructors and so could not take the
    // fuzzed one. Every real instance still passes the instance test.
    host::ClassRegistry& classes = host::ClassRegistry::Global();
    host::ClassBuilder<host::TForm>(classes, QStringLiteral("TForm2"), QStringLiteral("TForm"));
    host::ClassBuilder<host::TDataModule>(classes, QStringLiteral("TZarelAnimationPanelImages"),
                                          QStringLiteral("TDataModule"));
}

QString parseForm(const std::uint8_t* data, std::size_t size) {
    try {
        host::parseFormDescription(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)),
                                   QStringLiteral("FUZZ"));
    } catch (const host::Exception& e) {
        return checkedMessage(e);
    }
    return QString();
}

QString readForm(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString className;
    try {
        className = host::parseFormDescription(text, QStringLiteral("FUZZ")).className;
    } catch (const host::Exception& e) {
        return checkedMessage(e);
    }

    // Message boxes (an unsupported panel side) and timers go to a virtual platform: nothing may
    // wait for a user or for real time.
    testing::VirtualPlatform platform;
    host::bindPlatform(&platform);
    struct Unbind {
        ~Unbind() { host::bindPlatform(nullptr); }
    } unbind;

    host::RootBinding binding;
    for (const char* name : kHandlerNames)
        binding.Handler(QString::fromLatin1(name), [](host::TObject*) {});
    std::unique_ptr<host::TComponent> root;
    if (namesDataModule(className))
        root = std::make_unique<host::TDataModule>(nullptr);
    else
        root = std::make_unique<host::TForm>(nullptr);
    QString error;
    try {
        host::readComponentFromText(root.get(), text, QStringLiteral("FUZZ"), binding,
                                    host::ClassRegistry::Global());
        if (auto* form = dynamic_cast<host::TForm*>(root.get()))
            showWindow(*form);
    } catch (const host::Exception& e) {
        error = checkedMessage(e);
    }
    root.reset();
    QCoreApplication::sendPostedEvents();
    return error;
}

QString readStyle(const std::uint8_t* data, std::size_t size) {
    try {
        host::parseStyle(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const host::Exception& e) {
        return checkedMessage(e);
    }
    return QString();
}

QStringList formSeeds(const QString& resourcesDir) {
    const QDir forms(resourcesDir + QStringLiteral("/forms"));
    QStringList seeds;
    for (const QString& name : forms.entryList({QStringLiteral("*.dfm")}, QDir::Files, QDir::Name))
        seeds << forms.filePath(name);
    return seeds;
}

QStringList styleSeeds(const QString& resourcesDir) {
    const QDir styles(resourcesDir + QStringLiteral("/styles"));
    QStringList seeds;
    for (const QString& name : styles.entryList({QStringLiteral("*.zstyle")}, QDir::Files, QDir::Name))
        seeds << styles.filePath(name);
    return seeds;
}

} // namespace fuzzing
