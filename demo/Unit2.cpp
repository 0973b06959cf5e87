#include "Unit2.h"

#include <zarel/ZarelRegistration.h>
#include <zarel/host/controls/ChangeBracket.h>
#include <zarel/host/forms/ClassBuilder.h>
#include <zarel/host/forms/FormReader.h>

using namespace host;

void registerDemoClasses(ClassRegistry& registry) {
    zarel::registerZarelComponents(registry);
    ClassBuilder<TForm2>(registry, QStringLiteral("TForm2"), QStringLiteral("TForm"));
}

TForm2::TForm2(TComponent* owner)
    : TForm(owner) {
    Binding().Field(QStringLiteral("Panel2"), Panel2);
    Binding().Field(QStringLiteral("AnimationPanel1"), AnimationPanel1);
    Binding().Field(QStringLiteral("Page1"), Page1);
    Binding().Field(QStringLiteral("Page3"), Page3);
    Binding().Field(QStringLiteral("Memo1"), Memo1);
    Binding().Field(QStringLiteral("Page4"), Page4);
    Binding().Field(QStringLiteral("Page6"), Page6);
    Binding().Field(QStringLiteral("AnimationPanel2"), AnimationPanel2);
    Binding().Field(QStringLiteral("Label1"), Label1);
    Binding().Field(QStringLiteral("Panel1"), Panel1);
    Binding().Field(QStringLiteral("ZarelShapePanel1"), ZarelShapePanel1);
    Binding().Field(QStringLiteral("Edit1"), Edit1);
    Binding().Field(QStringLiteral("Label2"), Label2);
    Binding().Field(QStringLiteral("Button1"), Button1);
    Binding().Field(QStringLiteral("Image"), Image);
    Binding().Field(QStringLiteral("Page2"), Page2);
    Binding().Field(QStringLiteral("Page5"), Page5);
    Binding().Handler(QStringLiteral("FormCreate"), [this](TObject* s) { FormCreate(s); });
    Binding().Handler(QStringLiteral("FormResize"), [this](TObject* s) { FormResize(s); });
    Binding().Handler(QStringLiteral("Panel2Resize"), [this](TObject* s) { Panel2Resize(s); });
    Binding().Handler(QStringLiteral("Button1Click"), [this](TObject* s) { Button1Click(s); });
    Binding().Handler(QStringLiteral("AnimationPanel1Animate"),
                      [this](TObject* s) { AnimationPanel1Animate(s); });
    Binding().Handler(QStringLiteral("AnimationPanel1FixedChange"),
                      [this](TObject* s) { AnimationPanel1FixedChange(s); });
    Binding().Handler(QStringLiteral("AnimationPanel1StateChange"),
                      [this](TObject* s) { AnimationPanel1StateChange(s); });
    readForm(*this, QStringLiteral("TForm2"), ClassRegistry::Global());
}

void TForm2::FormCreate(TObject*) {
    SetCaption(QStringLiteral(" Testanwendung für das animierte Pagecontrol"));
    Panel2->SetDoubleBuffered(true);
    Panel2->SetParentBackground(false);
    FRemoveFixed = -1;
    Edit1->SetText(Page1->Caption());
}

void TForm2::FormResize(TObject*) {
    if (AnimationPanel1->Fixed())
        Panel2->SetBounds(AnimationPanel1->Width(), 0, ClientWidth() - AnimationPanel1->Width() - 25,
                          ClientHeight());
    else
        Panel2->SetBounds(25, 0, ClientWidth() - 50, ClientHeight());
}

void TForm2::Panel2Resize(TObject*) {
    Image->SetBounds((Panel2->Width() - Image->Width()) / 2, (Panel2->Height() - Image->Height()) / 2,
                     Image->Width(), Image->Height());
}

void TForm2::Button1Click(TObject*) {
    Page1->SetCaption(Edit1->Text());
}

void TForm2::AnimationPanel1Animate(TObject*) {
    if (FRemoveFixed <= AnimationPanel1->Width())
        return;
    PlacePanel2BesideLeftPanel(true);
}

void TForm2::AnimationPanel1FixedChange(TObject*) {
    if (AnimationPanel1->Fixed())
        PlacePanel2BesideLeftPanel(false);
    else
        FRemoveFixed = AnimationPanel1->Width();
}

void TForm2::AnimationPanel1StateChange(TObject*) {
    if (!AnimationPanel1->Open())
        FRemoveFixed = -1;
}

void TForm2::PlacePanel2BesideLeftPanel(bool rememberWidth) {
    const TChangeBracket bracket(*Panel2);
    Panel2->SetBounds(AnimationPanel1->Width(), 0, ClientWidth() - AnimationPanel1->Width() - 25,
                      ClientHeight());
    if (rememberWidth)
        FRemoveFixed = AnimationPanel1->Width();
}
