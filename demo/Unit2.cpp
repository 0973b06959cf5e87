#include "Unit2.h"

#include "ClassBuilder.h"
#include "ZarelRegistration.h"

using namespace host;

namespace {
void registerForm2() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    zarel::registerZarelComponents();
    ClassBuilder<TForm2>(QStringLiteral("TForm2"), QStringLiteral("TForm"));
}
} // namespace

TForm2::TForm2(TComponent* owner)
    : TForm(owner) {
    registerForm2();
    BindField(QStringLiteral("Panel2"), Panel2);
    BindField(QStringLiteral("AnimationPanel1"), AnimationPanel1);
    BindField(QStringLiteral("Page1"), Page1);
    BindField(QStringLiteral("Page3"), Page3);
    BindField(QStringLiteral("Memo1"), Memo1);
    BindField(QStringLiteral("Page4"), Page4);
    BindField(QStringLiteral("Page6"), Page6);
    BindField(QStringLiteral("AnimationPanel2"), AnimationPanel2);
    BindField(QStringLiteral("Label1"), Label1);
    BindField(QStringLiteral("Panel1"), Panel1);
    BindField(QStringLiteral("ZarelShapePanel1"), ZarelShapePanel1);
    BindField(QStringLiteral("Edit1"), Edit1);
    BindField(QStringLiteral("Label2"), Label2);
    BindField(QStringLiteral("Button1"), Button1);
    BindField(QStringLiteral("Image"), Image);
    BindField(QStringLiteral("Page2"), Page2);
    BindField(QStringLiteral("Page5"), Page5);
    BindHandler(QStringLiteral("FormCreate"), [this](TObject* s) { FormCreate(s); });
    BindHandler(QStringLiteral("FormResize"), [this](TObject* s) { FormResize(s); });
    BindHandler(QStringLiteral("Panel2Resize"), [this](TObject* s) { Panel2Resize(s); });
    BindHandler(QStringLiteral("Button1Click"), [this](TObject* s) { Button1Click(s); });
    BindHandler(QStringLiteral("AnimationPanel1Animate"), [this](TObject* s) { AnimationPanel1Animate(s); });
    BindHandler(QStringLiteral("AnimationPanel1FixedChange"),
                [this](TObject* s) { AnimationPanel1FixedChange(s); });
    BindHandler(QStringLiteral("AnimationPanel1StateChange"),
                [this](TObject* s) { AnimationPanel1StateChange(s); });
    ReadDescription(QStringLiteral("TForm2"));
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
    Panel2->SuspendPainting();
    Panel2->DisableAlign();
    const auto release = [this] {
        Panel2->EnableAlign();
        Panel2->ResumePainting();
        Panel2->RedrawWindow();
    };
    try {
        Panel2->SetBounds(AnimationPanel1->Width(), 0, ClientWidth() - AnimationPanel1->Width() - 25,
                          ClientHeight());
        if (rememberWidth)
            FRemoveFixed = AnimationPanel1->Width();
    } catch (...) {
        release();
        throw;
    }
    release();
}
