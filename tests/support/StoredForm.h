#pragma once

#include <zarel/host/controls/Form.h>

#include <QList>
#include <QStringList>

namespace host {
class TEdit;
}
namespace zarel {
class TZarelAnimationPanel;
class TZarelAnimationPanelCaption;
class TZarelAnimationPanelTabsheet;
} // namespace zarel

namespace testing {

// A window read from a stored description that the test writes. The class that the description
// names for its root is made known to the reader as a plain form, so a test's window class needs
// no registration of its own; handlers bound through Binding() before Read are found by name.
class StoredForm : public host::TForm {
public:
    StoredForm()
        : TForm(nullptr) {}

    // Reads `description` into the form; reader errors name the resource "TEST".
    void Read(const QString& description);
    // The component of that name that the form owns, as a T; nullptr if there is none.
    template <class T> T* Find(const QString& name) const { return dynamic_cast<T*>(FindComponent(name)); }
};

// Captions of four pages, as the window below takes them.
inline const QStringList FourCaptions{QStringLiteral("Seite 1"), QStringLiteral("Seite 2"),
                                      QStringLiteral("Seite 3"), QStringLiteral("Seite 4")};

// The description of a window `formClass` of 880 x `clientHeight`: an edit "Edit" at (400, 10) that
// holds the focus, and a side panel "Panel" of Width 180 and Typ `typ`, with `panelLines` (whole
// lines, each starting with two spaces) among its properties and a page "Page<i>" per caption. Read,
// the panel lies shut, 27 wide, its first page active.
QString panelWindowDescription(const QString& formClass, const QString& typ, const QStringList& captions,
                               int clientHeight = 634, const QString& panelLines = {});

// The window of panelWindowDescription, read, with its parts at hand.
class PanelWindow : public StoredForm {
public:
    // Reads the description that panelWindowDescription writes for these arguments.
    void ReadPanelWindow(const QString& formClass, const QString& typ, const QStringList& captions,
                         int clientHeight = 634, const QString& panelLines = {});

    zarel::TZarelAnimationPanel* panel = nullptr;
    zarel::TZarelAnimationPanelCaption* strip = nullptr;
    host::TEdit* edit = nullptr;
    // "Page<i>", one per caption.
    QList<zarel::TZarelAnimationPanelTabsheet*> pages;
};

} // namespace testing
