#include "Form.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>
#include <zarel/host/platform/Platform.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace host {

namespace {
TControl* controlOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* control = dynamic_cast<TControl*>(w))
            return control;
    return nullptr;
}
} // namespace

TForm::TForm(TComponent* owner)
    : TControl(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyBounds({0, 0, 320, 240});
    FFocusConnection =
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { guarded([&] { FocusChangedByQt(now); }); });
}

TForm::~TForm() {
    Destroying();
    QObject::disconnect(FFocusConnection);
    DestroyChildControls();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    const TBounds old = BoundsRect();
    const TBounds bounds = withinBounds({left, top, std::max(0, width), std::max(0, height)});
    if (bounds == old)
        return;
    ApplyBounds(bounds);
    if (bounds.Width != old.Width || bounds.Height != old.Height) {
        Realign();
        if (!IsLoading())
            Resize();
    }
}

void TForm::SetColor(TColor value) {
    FColor = value;
    update();
}

void TForm::SetActiveControl(TControl* control) {
    if (control == FActiveControl) {
        if (control && !IsLoading() && control->CanFocus())
            control->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (control && (control->FocusHost() != this || !(IsLoading() || control->CanFocus())))
        throw EInvalidOperation(messages::SCannotFocus());
    TControl* old = FActiveControl;
    FActiveControl = control;
    if (IsLoading())
        return;
    if (FInExit)
        return; // an exit handler takes the focus back; the outer change sees it and gives up
    if (old) {
        {
            const QScopedValueRollback inExit(FInExit, true);
            old->DoExit();
        }
        if (FActiveControl != control) {
            if (FActiveControl)
                FActiveControl->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (control) {
        {
            const QScopedValueRollback settingFocus(FSettingFocus, true);
            control->setFocus(Qt::OtherFocusReason);
        }
        control->DoEnter();
    }
    FocusChanged(control);
}

void TForm::FocusControl(TControl* control) {
    if (isVisible() && !isActiveWindow())
        activateWindow();
    SetActiveControl(control);
}

void TForm::Show() {
    Realign();
    show(); // the first showing gives the form its window, and with it Resize (OnResize)
    if (FActiveControl && FActiveControl->CanFocus())
        FActiveControl->setFocus(Qt::OtherFocusReason);
}

void TForm::DoCreate() {
    if (OnCreate)
        guarded([&] { OnCreate(this); });
}

namespace {
// What AttachDesigner leaves on a plain widget.
class AttachedDesigner : public QObject {
public:
    AttachedDesigner(QWidget* root, TDesignerHook* designer)
        : QObject(root)
        , Designer(designer) {
        setObjectName(ObjectName());
    }
    static QString ObjectName() { return QStringLiteral("host::AttachedDesigner"); }
    TDesignerHook* Designer;
};

AttachedDesigner* attachedTo(const QWidget* widget) {
    return dynamic_cast<AttachedDesigner*>(
        widget->findChild<QObject*>(AttachedDesigner::ObjectName(), Qt::FindDirectChildrenOnly));
}
} // namespace

TDesignerHook* FindDesigner(const TControl* control) {
    if (const TForm* form = GetParentForm(control))
        return form->Designer();
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const AttachedDesigner* attached = attachedTo(w))
            return attached->Designer;
    return nullptr;
}

void AttachDesigner(QWidget* root, TDesignerHook* designer) {
    delete attachedTo(root);
    if (designer)
        new AttachedDesigner(root, designer);
}

TForm* GetParentForm(const TControl* control) {
    return dynamic_cast<TForm*>(control ? control->FocusHost() : nullptr);
}

void TForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colorToQColor(FColor));
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    guarded([&] {
        const TBounds old = BoundsRect();
        if (old.Width == width() && old.Height == height())
            return;
        ApplyBounds({old.Left, old.Top, width(), height()});
        Realign();
        Resize();
    });
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // A Tab key that reaches the form was left alone by the focused control and its parents
    // (Ctrl+Tab, for one): it is offered to the controls as a dialog key.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        bool handled = false;
        guarded([&] { handled = DialogKey(Qt::Key_Tab); });
        if (handled) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::FocusChangedByQt(QWidget* now) {
    if (!now || now->window() != this || FSettingFocus)
        return;
    TControl* control = controlOf(now);
    if (control == this)
        control = nullptr;
    if (control != FActiveControl) {
        TControl* old = FActiveControl;
        FActiveControl = control;
        if (old)
            old->DoExit();
        if (control)
            control->DoEnter();
    }
    FocusChanged(control);
}

} // namespace host
