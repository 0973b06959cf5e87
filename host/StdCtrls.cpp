/*
 * Implements the label, which paints its own text, and the edit, memo and button, which each wrap
 * a Qt widget. The wrappers stretch that widget over their whole area on resize and pass the focus
 * on to it. Label setters lead to AdjustBounds, which waits until loading is over.
 */
#include "StdCtrls.h"

#include "Platform.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace host {

TLabel::TLabel(TComponent* owner)
    : TControl(owner) {
    SetWindowless();
    ApplyBounds({0, 0, 65, 17});
}

void TLabel::SetCaption(const QString& value) {
    FCaption = value;
    AdjustBounds();
    update();
}

void TLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool value) {
    FWordWrap = value;
    AdjustBounds();
    update();
}

// The base call comes first, since AdjustBounds does nothing while the label still counts as
// loading.
void TLabel::Loaded() {
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || IsLoading())
        return;
    const QFontMetrics metrics(font());
    if (FWordWrap) {
        // The width is kept at 1 or more so there is room to wrap in, and the large height keeps
        // the text from being limited downwards.
        const QRect r =
            metrics.boundingRect(QRect(0, 0, std::max(1, Width()), 100000), Qt::TextWordWrap, FCaption);
        // An empty caption still gets the height of one line.
        SetBounds(Left(), Top(), Width(), std::max(metrics.height(), r.height()));
    } else {
        SetBounds(Left(), Top(), metrics.horizontalAdvance(FCaption), metrics.height());
    }
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignTop | (FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(rect(), flags, FCaption);
}

void TLabel::changeEvent(QEvent* event) {
    TControl::changeEvent(event);
    // The new font changes the text's measurements, so the size must follow.
    if (event->type() == QEvent::FontChange)
        guarded([&] { AdjustBounds(); });
}

TEdit::TEdit(TComponent* owner)
    : TControl(owner)
    , FEditor(new QLineEdit(this)) {
    setFocusProxy(FEditor);
    SetTabStop(true);
    ApplyBounds({0, 0, 121, 21});
}

QString TEdit::Text() const {
    return FEditor->text();
}

void TEdit::SetText(const QString& value) {
    FEditor->setText(value);
}

void TEdit::resizeEvent(QResizeEvent*) {
    FEditor->setGeometry(rect());
}

TMemo::TMemo(TComponent* owner)
    : TControl(owner)
    , FEditor(new QPlainTextEdit(this)) {
    FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    setFocusProxy(FEditor);
    SetTabStop(true);
    ApplyBounds({0, 0, 185, 89});
}

// An empty memo gives a list with one empty string, not an empty list.
QStringList TMemo::Lines() const {
    return FEditor->toPlainText().split(QLatin1Char('\n'));
}

// Line breaks inside an entry split it: "a" and "b\nc" come back from Lines as three entries.
void TMemo::SetLines(const QStringList& lines) {
    FEditor->setPlainText(lines.join(QLatin1Char('\n')));
}

void TMemo::resizeEvent(QResizeEvent*) {
    FEditor->setGeometry(rect());
}

TButton::TButton(TComponent* owner)
    : TControl(owner)
    , FButton(new QPushButton(this)) {
    setFocusProxy(FButton);
    SetTabStop(true);
    ApplyBounds({0, 0, 75, 25});
    // Goes through the virtual Click, so an override in a derived class also sees user clicks.
    QObject::connect(FButton, &QPushButton::clicked, FButton, [this] { guarded([this] { Click(); }); });
}

QString TButton::Caption() const {
    return FButton->text();
}

// Qt reads "&" in the text as marking a shortcut letter; "&&" shows a single one.
void TButton::SetCaption(const QString& value) {
    FButton->setText(value);
}

void TButton::Click() {
    TControl::Click();
}

void TButton::resizeEvent(QResizeEvent*) {
    FButton->setGeometry(rect());
}

} // namespace host
