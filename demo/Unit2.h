#pragma once

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/claZarelShapePanel.h>
#include <zarel/host/controls/Button.h>
#include <zarel/host/controls/Edit.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Image32.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/controls/Memo.h>
#include <zarel/host/controls/Panel.h>
#include <zarel/host/forms/ClassRegistry.h>

// The demonstration window: a side panel at each edge around a central panel with a picture.
// While the left panel is pinned the central panel stands beside it; after an unpin it follows the
// left panel's edge as that slides shut.
class TForm2 : public host::TForm {
public:
    explicit TForm2(host::TComponent* owner);

    host::TPanel* Panel2 = nullptr;
    zarel::TZarelAnimationPanel* AnimationPanel1 = nullptr;
    zarel::TZarelAnimationPanelTabsheet* Page1 = nullptr;
    zarel::TZarelAnimationPanelTabsheet* Page3 = nullptr;
    host::TMemo* Memo1 = nullptr;
    zarel::TZarelAnimationPanelTabsheet* Page4 = nullptr;
    zarel::TZarelAnimationPanelTabsheet* Page6 = nullptr;
    zarel::TZarelAnimationPanel* AnimationPanel2 = nullptr;
    host::TLabel* Label1 = nullptr;
    host::TPanel* Panel1 = nullptr;
    zarel::TZarelShapePanel* ZarelShapePanel1 = nullptr;
    host::TEdit* Edit1 = nullptr;
    host::TLabel* Label2 = nullptr;
    host::TButton* Button1 = nullptr;
    host::TImage32* Image = nullptr;
    zarel::TZarelAnimationPanelTabsheet* Page2 = nullptr;
    zarel::TZarelAnimationPanelTabsheet* Page5 = nullptr;

    void FormCreate(host::TObject* sender);
    void FormResize(host::TObject* sender);
    void Panel2Resize(host::TObject* sender);
    void Button1Click(host::TObject* sender);
    void AnimationPanel1Animate(host::TObject* sender);
    void AnimationPanel1FixedChange(host::TObject* sender);
    void AnimationPanel1StateChange(host::TObject* sender);

protected:
    // The left panel's width at which the central panel was last placed beside it; -1 while the
    // central panel does not follow the left panel.
    qint32 FRemoveFixed = -1;

private:
    // Moves the central panel beside the left panel, with its drawing and realignment held back
    // meanwhile and a full redraw afterwards, also when the move fails.
    void PlacePanel2BesideLeftPanel(bool rememberWidth);
};

// Publishes TForm2 and everything its stored description holds to `registry`; the program calls it
// once at start-up.
void registerDemoClasses(host::ClassRegistry& registry);
