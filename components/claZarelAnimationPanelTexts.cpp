#include "claZarelAnimationPanelTexts_p.h"

#include "claZarelAnimationPanel_p.h"
#include <zarel/host/controls/SpeedButton.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

// Outside any namespace, as Qt's resource macro requires.
static void initTranslationsOnce() {
    Q_INIT_RESOURCE(zarel_translations);
}

namespace zarel {

namespace {

// The library's own translator, a child of the application. Applications install their translators
// for their language at start; a library whose texts they never see does it itself, as the KDE
// frameworks load their catalogs, so that a panel speaks the application's language without a line
// of code. A translator that the application installs later for the same context wins, as Qt
// searches the latest first.
class ZarelTranslator : public QTranslator {
public:
    explicit ZarelTranslator(QCoreApplication* application)
        : QTranslator(application) {
        Load();
    }

    // Loads anew in place for the application's language, if that is another one now.
    void Follow() {
        if (QLocale().uiLanguages() != FLanguages)
            Load();
    }

private:
    void Load() {
        FLanguages = QLocale().uiLanguages();
        const bool loaded = load(QLocale(), QStringLiteral("zarel_animation_panel"), QStringLiteral("_"),
                                 QStringLiteral(":/zarel/translations"));
        // Installed once it has texts; emptied later (English), it lets the source texts through.
        if (loaded && !FInstalled)
            FInstalled = QCoreApplication::installTranslator(this);
    }

    QStringList FLanguages;
    bool FInstalled = false;
};

QPointer<ZarelTranslator>& translator() {
    static QPointer<ZarelTranslator> instance;
    return instance;
}

} // namespace

QString faceText(const TZarelAnimationPanel* panel, const FaceText& text) {
    if (panel && TZarelAnimationPanelPrivate::of(*panel).FQtFace)
        return QCoreApplication::translate(texts::Context, text.source);
    return QString::fromUtf8(text.host);
}

void followApplicationLanguage() {
    if (translator()) {
        translator()->Follow();
        return;
    }
    if (!QCoreApplication::instance())
        return;
    // A static library keeps its resources only when something names them: this does.
    static const bool initialised = (initTranslationsOnce(), true);
    Q_UNUSED(initialised);
    translator() = new ZarelTranslator(QCoreApplication::instance());
}

void TZarelAnimationPanelPrivate::ApplyTexts() {
    if (FQtFace)
        FPinButton->setToolTip(faceText(&q, texts::PinName));
}

} // namespace zarel
