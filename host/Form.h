#pragma once

#include "Colors.h"
#include "Control.h"
#include "FormLoader.h"

#include <QPointer>

namespace host {

// What a form designer offers the components of a form it edits.
class TDesignerHook {
public:
    virtual ~TDesignerHook() = default;
    // The form's content has changed and should be saved.
    virtual void Modified() = 0;
};

// A top-level window. Its client size is the widget's size; its active control follows the
// keyboard focus; a dialog key that the focused control leaves alone is offered to its controls.
class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const override { return Width(); }
    int ClientHeight() const override { return Height(); }
    void SetClientWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetClientHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    void SetBounds(int left, int top, int width, int height) override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& value) { setWindowTitle(value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    // The control that has, or gets when the form is shown, the keyboard focus.
    TControl* ActiveControl() const { return FActiveControl; }
    // Makes `control` the active control. Raises EInvalidOperation ("Deaktiviertes oder unsichtbares
    // Fenster kann den Fokus nicht erhalten") when it cannot take the focus. The old active control
    // gets OnExit first; if that moves the focus elsewhere, the change is abandoned.
    void SetActiveControl(TControl* control);
    // Activates the form if it is not, and makes `control` its active control.
    void FocusControl(TControl* control);

    TDesignerHook* Designer() const { return FDesigner; }
    void SetDesigner(TDesignerHook* designer) { FDesigner = designer; }

    // Shows the window (the first time with OnResize before anything is seen), the active control focused.
    void Show();

    TNotifyEvent OnCreate;

protected:
    // Reads the form's stored description (resource named after the class) into this form, then
    // runs OnCreate; an exception from OnCreate goes to the error report.
    void ReadDescription(const QString& className);
    RootBinding& Binding() { return FBinding; }
    template <class T> void BindField(const QString& name, T*& field) {
        FBinding.fields.insert(name.toLower(), [&field](TComponent* c) { field = dynamic_cast<T*>(c); });
    }
    void BindHandler(const QString& name, TNotifyEvent handler) {
        FBinding.handlers.insert(name.toLower(), std::move(handler));
    }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FocusChangedByQt(QWidget* now);

    TColor FColor = clBtnFace;
    QPointer<TControl> FActiveControl;
    TDesignerHook* FDesigner = nullptr;
    RootBinding FBinding;
    bool FInExit = false;
    bool FSettingFocus = false;
    QMetaObject::Connection FFocusConnection;
};

} // namespace host
