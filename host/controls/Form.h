#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

#include <zarel/host/core/RootBinding.h>
#include <zarel/host/graphics/Colors.h>

#include <QPointer>

namespace host {

/// What a form designer offers the components of a form it edits.
class ZAREL_HOST_CONTROLS_EXPORT TDesignerHook {
public:
    virtual ~TDesignerHook() = default;
    /// The form's content has changed and should be saved.
    virtual void Modified() = 0;
};

/// A top-level window. Its client size is the widget's size; its active control follows the
/// keyboard focus; a dialog key that the focused control leaves alone is offered to its controls.
class ZAREL_HOST_CONTROLS_EXPORT TForm : public TControl, public TFocusHost {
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

    /// The control that has, or gets when the form is shown, the keyboard focus.
    TControl* ActiveControl() const { return FActiveControl; }
    /// Makes `control` the active control. Raises EInvalidOperation ("Deaktiviertes oder unsichtbares
    /// Fenster kann den Fokus nicht erhalten") when it cannot take the focus. The old active control
    /// gets OnExit first; if that moves the focus elsewhere, the change is abandoned.
    void SetActiveControl(TControl* control);
    /// Activates the form if it is not, and makes `control` its active control.
    void FocusControl(TControl* control) override;

    TDesignerHook* Designer() const { return FDesigner; }
    void SetDesigner(TDesignerHook* designer) { FDesigner = designer; }

    /// Shows the window (the first time with OnResize before anything is seen), the active control focused.
    void Show();

    /// What the form publishes to the reader of its stored description: its fields and handlers.
    RootBinding& Binding() { return FBinding; }
    /// Runs OnCreate once the form has been read; an exception from it goes to the error report.
    void DoCreate();

    TNotifyEvent OnCreate;

protected:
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

/// The form that contains `control` (the control itself, if it is one), or nullptr.
ZAREL_HOST_CONTROLS_EXPORT TForm* GetParentForm(const TControl* control);
/// The form designer of the window that holds `control`: its form's, or one attached to a plain
/// widget around it (the form of a designer that is not ours); nullptr at run time.
ZAREL_HOST_CONTROLS_EXPORT TDesignerHook* FindDesigner(const TControl* control);
/// Attaches `designer` to a plain widget that a form designer edits, for the controls inside it;
/// nullptr detaches it. The widget does not own the designer.
ZAREL_HOST_CONTROLS_EXPORT void AttachDesigner(QWidget* root, TDesignerHook* designer);

} // namespace host
