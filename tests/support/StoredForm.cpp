#include "StoredForm.h"

#include "Probes.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>
#include <zarel/host/forms/ClassBuilder.h>
#include <zarel/host/forms/FormParser.h>
#include <zarel/host/forms/FormReader.h>

namespace testing {

void StoredForm::Read(const QString& description) {
    const QString resource = QStringLiteral("TEST");
    const QString rootClass = host::parseFormDescription(description, resource).className;
    if (!host::ClassRegistry::Global().Find(rootClass))
        host::ClassBuilder<host::TForm>(host::ClassRegistry::Global(), rootClass, QStringLiteral("TForm"));
    host::readComponentFromText(this, description, resource, Binding(), host::ClassRegistry::Global());
}

QString panelWindowDescription(const QString& formClass, const QString& typ, const QStringList& captions,
                               int clientHeight, const QString& panelLines) {
    QString text = QStringLiteral("object Form: %1\n ClientWidth = 880\n ClientHeight = %2\n"
                                  " ActiveControl = Edit\n"
                                  " object Edit: TEdit\n  Left = 400\n  Top = 10\n end\n"
                                  " object Panel: TZarelAnimationPanel\n  Width = 180\n  Typ = %3\n")
                       .arg(formClass)
                       .arg(clientHeight)
                       .arg(typ);
    text += panelLines;
    for (int i = 0; i < captions.size(); ++i)
        text += QStringLiteral("  object Page%1: TZarelAnimationPanelTabsheet\n   AnimationPanel = Panel\n"
                               "   Caption = '%2'\n   SavePageIndex = %1\n  end\n")
                    .arg(i)
                    .arg(captions[i]);
    text += QStringLiteral(" end\nend\n");
    return text;
}

void PanelWindow::ReadPanelWindow(const QString& formClass, const QString& typ, const QStringList& captions,
                                  int clientHeight, const QString& panelLines) {
    Read(panelWindowDescription(formClass, typ, captions, clientHeight, panelLines));
    panel = Find<zarel::TZarelAnimationPanel>(QStringLiteral("Panel"));
    strip = PanelChildren(panel).strip;
    edit = Find<host::TEdit>(QStringLiteral("Edit"));
    for (int i = 0; i < captions.size(); ++i)
        pages << Find<zarel::TZarelAnimationPanelTabsheet>(QStringLiteral("Page%1").arg(i));
}

} // namespace testing
