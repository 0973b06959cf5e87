#include "BaselineWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace bench {

namespace {
QPixmap picture() {
    const QImage image(QStringLiteral(":/zarel/pictures/breakwater.png"));
    return QPixmap::fromImage(image.scaled(qRound(image.width() * 0.55), qRound(image.height() * 0.55),
                                           Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
} // namespace

BaselineWindow::BaselineWindow() {
    setWindowTitle(QStringLiteral("Baseline"));
    resize(880, 634);

    auto* view = new QLabel(this);
    view->setGeometry(25, 0, 830, 634);
    view->setAlignment(Qt::AlignCenter);
    view->setPixmap(picture());
    view->setAutoFillBackground(true);
    QPalette viewPalette = view->palette();
    viewPalette.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    view->setPalette(viewPalette);

    FPanel = new QFrame(this);
    FPanel->setGeometry(0, 0, ShutWidth, 634);
    FPanel->setAutoFillBackground(true);
    FPanel->setFrameShape(QFrame::Box);
    auto* panelLayout = new QVBoxLayout(FPanel);
    panelLayout->setContentsMargins(26, 2, 2, 2);
    panelLayout->setSpacing(2);

    auto* header = new QFrame(FPanel);
    header->setFixedHeight(25);
    header->setFrameShape(QFrame::Box);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(2, 1, 2, 1);
    headerLayout->addWidget(new QLabel(QStringLiteral("AnimationPanel"), header), 1);
    auto* pin = new QToolButton(header);
    pin->setIcon(QIcon(
        QPixmap::fromImage(QImage(QStringLiteral(":/zarel/pins/pin-unpinned.png")).copy(0, 0, 19, 19))));
    pin->setAutoRaise(true);
    headerLayout->addWidget(pin);
    panelLayout->addWidget(header);

    auto* page = new QFrame(FPanel);
    page->setFrameShape(QFrame::Box);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(10, 10, 10, 10);
    pageLayout->addWidget(new QLabel(QStringLiteral("Caption"), page));
    pageLayout->addWidget(new QLineEdit(QStringLiteral("Seite 1"), page));
    pageLayout->addWidget(new QPushButton(QStringLiteral("Setzen"), page));
    auto* text = new QPlainTextEdit(QStringLiteral("Auf Seite 2 befindet sich ein großes Textfeld."), page);
    // Without wrapping, as the host's memo: a wrapping text field squeezed to a few pixels sends
    // Qt 6.4 into a long loop of relayouts (scroll bars on, off, on) on every narrow step.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    pageLayout->addWidget(text, 1);
    panelLayout->addWidget(page, 1);
    FPanel->raise();

    FTimer.setTimerType(Qt::PreciseTimer);
    FTimer.setInterval(TickPeriod);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { step(); });
}

QWidget* BaselineWindow::panel() const {
    return FPanel;
}

void BaselineWindow::startCycle(std::function<void()> done) {
    FDone = std::move(done);
    FOpening = true;
    FTimer.start();
}

bool BaselineWindow::step() {
    const int width =
        FOpening ? std::min(OpenWidth, FPanel->width() + Step) : std::max(ShutWidth, FPanel->width() - Step);
    FPanel->setUpdatesEnabled(false);
    FPanel->resize(width, FPanel->height());
    FPanel->layout()->activate();
    FPanel->setUpdatesEnabled(true);
    FPanel->repaint();
    if (onStep)
        onStep(width, FOpening);
    if (FOpening && width == OpenWidth) {
        FOpening = false;
    } else if (!FOpening && width == ShutWidth) {
        FOpening = true;
        FTimer.stop();
        if (FDone)
            FDone();
        return false;
    }
    return true;
}

} // namespace bench
