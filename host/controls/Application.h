#pragma once

#include <zarel/host/controls/Export.h>

#include <zarel/host/core/Component.h>

#include <QFont>

namespace host {

class TForm;

/// The program: creates its forms (the first one becomes the main form), runs the message loop
/// until the main form closes, and owns the forms it created.
class ZAREL_HOST_CONTROLS_EXPORT TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    /// Sets the host's default font (Tahoma 8 pt, DejaVu Sans where Tahoma is missing).
    void Initialize();
    template <class T> T* CreateForm() {
        auto* form = new T(this);
        if (!FMainForm)
            FMainForm = form;
        return form;
    }
    TForm* MainForm() const { return FMainForm; }
    /// Shows the main form and dispatches messages until it closes; answers the exit code.
    int Run();

private:
    TForm* FMainForm = nullptr;
};

/// The host's default font: Tahoma 8 pt, or DejaVu Sans 8 pt where Tahoma is not installed.
ZAREL_HOST_CONTROLS_EXPORT QFont defaultFont();

} // namespace host
