// Reading a stored form description into a form: components by class name, properties by name in
// stored order through their setters, references once everything is read, Loaded a parent before
// its children, then OnCreate; and what a broken description raises.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Panel.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/forms/ClassBuilder.h>
#include <zarel/host/forms/FormReader.h>
#include <zarel/host/platform/Resources.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace host;

namespace {

// What the reader does, in the order it does it.
QStringList journal;

// "; loading: A B" for the components of `root` (the root included) other than `self` that are
// still loading.
QString stillLoading(const TComponent* root, const TComponent* self) {
    // Looks at `root` and the components it owns directly, without descending into their own
    // components. `root` must not be null. A null `self` excludes nobody, which is how OnCreate
    // asks whether the form itself is still loading as well.
    QStringList names;
    if (root != self && root->IsLoading())
        names << root->Name();
    for (int i = 0; i < root->ComponentCount(); ++i)
        if (root->Components(i) != self && root->Components(i)->IsLoading())
            names << root->Components(i)->Name();
    // With nobody loading, the suffix is empty, so an entry stays bare: "Loaded Second" says that
    // Second was the last one still waiting.
    return names.isEmpty() ? QString() : QStringLiteral("; loading: ") + names.join(QLatin1Char(' '));
}

enum class TProbeMode { mdOne, mdTwo };

// A control whose setters note each write; registered as TProbe with the properties Number, Text,
// Flag, Mode, Buddy (a reference), OnPing and LoadedError (what its Loaded raises), besides those of
// every control.
class TProbe : public TControl {
public:
    explicit TProbe(TComponent* owner)
        : TControl(owner) {}

    // Width is the one bounds property whose write is noted, to show that a stored value goes
    // through the virtual override and not past it to TControl. Left, Top and Height leave no
    // trace in the journal.
    void SetWidth(int value) override {
        Note(QStringLiteral("Width=%1").arg(value));
        TControl::SetWidth(value);
    }
    void SetNumber(int value) {
        FNumber = value;
        Note(QStringLiteral("Number=%1").arg(value));
    }
    void SetText(const QString& value) {
        FText = value;
        Note(QStringLiteral("Text=") + value);
    }
    void SetFlag(bool value) {
        FFlag = value;
        Note(value ? QStringLiteral("Flag=true") : QStringLiteral("Flag=false"));
    }
    void SetMode(TProbeMode value) {
        FMode = value;
        Note(value == TProbeMode::mdOne ? QStringLiteral("Mode=mdOne") : QStringLiteral("Mode=mdTwo"));
    }
    // The name of the target is read at once, so `value` must not be null and must already carry
    // its name. Both hold when references are resolved after the whole description has been read.
    void SetBuddy(TComponent* value) {
        FBuddy = value;
        Note(QStringLiteral("Buddy=") + value->Name());
    }
    // The entry is written before the inherited Loaded runs, so it shows the state the component
    // finds on entry. The error is raised after the inherited call, when that part of the work is
    // already done, and it leaves through the reader, which adds the position.
    void Loaded() override {
        journal << QStringLiteral("Loaded ") + Name() + stillLoading(Owner(), this);
        TControl::Loaded();
        if (!FLoadedError.isEmpty())
            throw EInvalidOperation(FLoadedError);
    }

    int FNumber = 0;
    // What Loaded raises, if anything.
    QString FLoadedError;
    // This and the fields around it are public so that observe() and the tests can compare the
    // stored result directly, apart from the journal, which records the calls.
    QString FText;
    bool FFlag = false;
    TProbeMode FMode = TProbeMode::mdOne;
    // Points to another component of the same form without owning it; the form's ownership covers
    // both.
    TComponent* FBuddy = nullptr;
    // Registered as an event and assigned without a setter of this class, so reading it leaves no
    // journal entry. A test has to fire it to see what it is bound to.
    TNotifyEvent OnPing;

private:
    // Marks a write that happens outside loading. Expected journals that list plain entries such
    // as "First.Number=5" therefore also check that the setter ran while the component was still
    // loading.
    void Note(const QString& what) {
        journal << Name() + QLatin1Char('.') + what +
                       (IsLoading() ? QString() : QStringLiteral(" (not loading)"));
    }
};

// A non-visual component: owned by the form, parented to nothing.
class TProbeComponent : public TComponent {
public:
    explicit TProbeComponent(TComponent* owner)
        : TComponent(owner) {}
    // Notes the same kind of entry as TProbe, so the journal shows that a component without a
    // parent takes part in the Loaded pass in its place in read order.
    void Loaded() override {
        journal << QStringLiteral("Loaded ") + Name() + stillLoading(Owner(), this);
        TComponent::Loaded();
    }
};

// A form read from the stored description TPROBEFORM, with a published field First and the
// handlers FormCreate and ProbePing.
class TProbeForm : public TForm {
public:
    // The bindings have to come before readForm, which looks up fields and handlers by name while
    // it runs. The whole read, Loaded and OnCreate included, happens inside this constructor, so
    // an error in the description leaves it as an exception and the caller gets no form.
    explicit TProbeForm(TComponent* owner)
        : TForm(owner) {
        // Binds the member itself, so the reader can store the component named First in it. A
        // description without such a component is an error, as the row "published field without
        // its component" expects.
        Binding().Field(QStringLiteral("First"), First);
        // Passes null as `self`, so the form too would be listed if it were still loading. A bare
        // "OnCreate" in the journal means that loading has ended for the form and the components
        // it owns.
        Binding().Handler(QStringLiteral("FormCreate"), [this](TObject*) {
            journal << QStringLiteral("OnCreate") + stillLoading(this, nullptr);
        });
        // The sender is cast and used without a check, so it has to be a component; observe()
        // passes the probe itself.
        Binding().Handler(QStringLiteral("ProbePing"), [](TObject* sender) {
            journal << QStringLiteral("ping ") + dynamic_cast<TComponent*>(sender)->Name();
        });
        // Called from the constructor body, where virtual calls already reach the overrides of
        // TProbeForm, so the Loaded below is the one that runs. The class name also picks the
        // stored file, forms/TPROBEFORM.dfm, in upper case.
        readForm(*this, QStringLiteral("TProbeForm"), ClassRegistry::Global());
    }
    // The form passes itself both as root and as `self`, because it is the root of the read; its
    // entry lists only the components it owns.
    void Loaded() override {
        journal << QStringLiteral("Loaded ") + Name() + stillLoading(this, this);
        TForm::Loaded();
    }

    // The initializer runs before the constructor body, so it cannot wipe out what readForm stores
    // here.
    TProbe* First = nullptr;
};

// Goes through the setters by way of lambdas, so a stored value takes the same path as a call from
// code. OnPing is given as a member pointer and LoadedError is written straight into its field;
// neither shows up in the journal.
void registerProbes(ClassRegistry& registry) {
    // Naming TControl as the ancestor is what makes Left, Width, Align, Margins and Font readable
    // on a probe. creatable() allows the reader to make one when a description names the class.
    ClassBuilder<TProbe>(registry, QStringLiteral("TProbe"), QStringLiteral("TControl"))
        .creatable()
        .intProp(QStringLiteral("Number"), [](TProbe& p, int v) { p.SetNumber(v); })
        .stringProp(QStringLiteral("Text"), [](TProbe& p, const QString& v) { p.SetText(v); })
        .boolProp(QStringLiteral("Flag"), [](TProbe& p, bool v) { p.SetFlag(v); })
        .enumProp<TProbeMode>(QStringLiteral("Mode"), [](TProbe& p, TProbeMode v) { p.SetMode(v); },
                              {{"mdOne", TProbeMode::mdOne}, {"mdTwo", TProbeMode::mdTwo}})
        .refProp<TComponent>(QStringLiteral("Buddy"), [](TProbe& p, TComponent* v) { p.SetBuddy(v); })
        .eventProp(QStringLiteral("OnPing"), &TProbe::OnPing)
        .stringProp(QStringLiteral("LoadedError"), [](TProbe& p, const QString& v) { p.FLoadedError = v; });
    ClassBuilder<TProbeComponent>(registry, QStringLiteral("TProbeComponent"), QString()).creatable();
    // Not marked creatable: the tests construct this form themselves, and its constructor starts
    // the read that fills it.
    ClassBuilder<TProbeForm>(registry, QStringLiteral("TProbeForm"), QStringLiteral("TForm"));
}

// Every line ends in a newline, the last one included. The position in the list plus one is the
// line number that error messages name, which the expected texts below rely on.
QString lines(const QStringList& text) {
    return text.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The description of a form with one probe First and the given lines inside it.
QString firstWith(const QStringList& properties) {
    QStringList text{"object Probe: TProbeForm", "  object First: TProbe"};
    for (const QString& line : properties)
        text << QStringLiteral("    ") + line;
    text << "  end"
         << "end";
    return lines(text);
}

// Indexed by the numeric value of the alignment, so the order here has to follow the order of the
// enumeration, starting at zero.
const char* const alignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};

// What a caller sees of `what` on the probe.
QString observe(TProbe* probe, const QString& what) {
    // `what` is spelled as in the test rows and compared exactly; the tolerance for case under
    // test lies in the reader, not here.
    if (what == QLatin1String("Number"))
        return QString::number(probe->FNumber);
    if (what == QLatin1String("Text"))
        return probe->FText;
    if (what == QLatin1String("Flag"))
        return probe->FFlag ? QStringLiteral("true") : QStringLiteral("false");
    if (what == QLatin1String("Mode"))
        return probe->FMode == TProbeMode::mdOne ? QStringLiteral("mdOne") : QStringLiteral("mdTwo");
    if (what == QLatin1String("Bounds"))
        return QStringLiteral("%1,%2 %3x%4")
            .arg(probe->Left())
            .arg(probe->Top())
            .arg(probe->Width())
            .arg(probe->Height());
    // All four sides are shown, so a row that stores three of them also checks that the fourth
    // keeps its default.
    if (what == QLatin1String("Margins"))
        return QStringLiteral("%1 %2 %3 %4")
            .arg(probe->Margins().Left())
            .arg(probe->Margins().Top())
            .arg(probe->Margins().Right())
            .arg(probe->Margins().Bottom());
    // value(0) gives an empty name instead of failing when the font has no family. The size is
    // read in pixels, so a stored height of -11 has to show as 11px.
    if (what == QLatin1String("Font"))
        return QStringLiteral("%1 %2px")
            .arg(probe->font().families().value(0))
            .arg(probe->font().pixelSize());
    if (what == QLatin1String("Align"))
        return QString::fromLatin1(alignNames[int(probe->Align())]);
    // Firing the event changes the journal: the bound handler adds an entry, and that entry is the
    // answer. A test that compares the journal should do so before it calls this.
    if (what == QLatin1String("OnPing")) {
        if (!probe->OnPing)
            return QStringLiteral("unassigned");
        probe->OnPing(probe);
        return journal.last();
    }
    // An unknown name gives a text that matches no expected value, so a misspelt row fails instead
    // of passing unnoticed.
    return QStringLiteral("?") + what;
}

} // namespace

// Two routes lead into the reader. Tests with TProbeForm put a description under a temporary
// resource root with store() or placeFile() and then construct the form, whose constructor reads
// it. Tests with testing::StoredForm hand over the text directly, and their errors name the
// resource TEST. The journal, the owner and the resource root are shared state, which init() sets
// up afresh for each row and cleanup() takes down.
class tst_Reader : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void initTestCase() {
        HostTestCase::initTestCase();
        // The global registry outlives the single tests, so the probe classes are registered once
        // for the whole run and not in init().
        registerProbes(ClassRegistry::Global());
    }
    void init() {
        HostTestCase::init();
        // Owns the forms that tests create with new and do not delete.
        owner = std::make_unique<TComponent>(nullptr);
        resources = std::make_unique<QTemporaryDir>();
        // store() opens a file inside this directory, and QFile does not create missing
        // directories.
        QVERIFY(QDir(resources->path()).mkpath(QStringLiteral("forms")));
        // From here on resources come from the temporary directory, so the built-in ones are out
        // of reach until the root is set back. A test that needs them has to switch the root
        // itself.
        setResourceRoot(resources->path());
        journal.clear();
    }
    void cleanup() {
        // The root is set back before the directory it points to is removed. The owner goes before
        // the directory too, so forms are destroyed while their files still exist.
        setResourceRoot(QStringLiteral(":/zarel"));
        owner.reset();
        resources.reset();
        HostTestCase::cleanup();
    }

    void readsPropertiesThenReferencesThenLoadedThenOnCreate();
    void propertyNames_data();
    void propertyNames();
    void colourNames_data();
    void colourNames();
    void brokenDescriptions_data();
    void brokenDescriptions();
    void storedValuesOutsideTheirRange_data();
    void storedValuesOutsideTheirRange();
    void storedValuesAtTheirLimitsShow();
    void errorsWhileCompletingTheReadSayWhere_data();
    void errorsWhileCompletingTheReadSayWhere();
    void outsideInputInMessagesIsShortened_data();
    void outsideInputInMessagesIsShortened();
    void onlyRegularFilesOfBoundedSizeAreRead_data();
    void onlyRegularFilesOfBoundedSizeAreRead();

private:
    // Puts a file at `path` under the resource root: what `kind` names (see the file tests).
    void placeFile(const QString& path, const QString& kind);
    // Has to be called before a TProbeForm is constructed, since the constructor reads the file.
    // The QFile closes when it goes out of scope here, which writes out its buffer, so the text is
    // complete on disk once this returns. A failed check ends only this helper, not the calling
    // test, though the test is still reported as failed.
    void store(const QString& text) {
        QFile file(resources->filePath(QStringLiteral("forms/TPROBEFORM.dfm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    std::unique_ptr<TComponent> owner;
    std::unique_ptr<QTemporaryDir> resources;
};

void tst_Reader::readsPropertiesThenReferencesThenLoadedThenOnCreate() {
    // Each reference stands among ordinary properties: First.Buddy is stored between Text and
    // Number and names a component that comes much later. An immediate assignment would either
    // fail or show up between "First.Text=a" and "First.Number=1".
    store(lines({"object Probe: TProbeForm",
                 "  ClientWidth = 300",
                 "  OnCreate = FormCreate",
                 "  object First: TProbe",
                 "    Text = 'a'",
                 "    Buddy = Second", // a reference to a component not read yet
                 "    Number = 1",
                 "    Text = 'b'",
                 "    object Inner: TProbe",
                 "      Buddy = First",
                 "      Number = 2",
                 "    end",
                 "  end",
                 "  object Gadget: tprobecomponent", // class names match in any case
                 "  end",
                 "  object Second: TProbe",
                 "    Number = 4",
                 "    Buddy = Gadget",
                 "  end",
                 "end"}));
    // Not deleted here: `owner` destroys it in cleanup().
    auto* form = new TProbeForm(owner.get());

    // Compares the whole sequence at once: five property writes, three references, five Loaded
    // calls and OnCreate. A missing, extra or misplaced step fails. Gadget has no properties, so
    // it first appears as the target of a reference and then with its Loaded.
    QCOMPARE(journal, QStringList({
                          // The properties, in stored order, each component from its creation on loading.
                          "First.Text=a",
                          "First.Number=1",
                          "First.Text=b",
                          "Inner.Number=2",
                          "Second.Number=4",
                          // The references, in read order, once everything is read.
                          "First.Buddy=Second",
                          "Inner.Buddy=First",
                          "Second.Buddy=Gadget",
                          // Loaded in read order; each one ends only its own component's loading.
                          "Loaded Probe; loading: First Inner Gadget Second",
                          "Loaded First; loading: Inner Gadget Second",
                          "Loaded Inner; loading: Gadget Second",
                          "Loaded Gadget; loading: Second",
                          "Loaded Second",
                          "OnCreate",
                      }));

    // The form owns everything it read, in read order; parents follow the nesting.
    QCOMPARE(form->Name(), QStringLiteral("Probe"));
    QCOMPARE(form->ClientWidth(), 300);
    // Four, although First holds Inner: nesting in the description decides the parent, while
    // ownership goes to the form for nested components as well.
    QCOMPARE(form->ComponentCount(), 4);
    auto* first = dynamic_cast<TProbe*>(form->Components(0));
    auto* inner = dynamic_cast<TProbe*>(form->Components(1));
    auto* gadget = dynamic_cast<TProbeComponent*>(form->Components(2));
    auto* second = dynamic_cast<TProbe*>(form->Components(3));
    // A failed cast gives null, so this checks the classes made by the reader and protects the
    // uses below. It includes Gadget, whose class name is stored in lower case.
    QVERIFY(first && inner && gadget && second);
    QCOMPARE(form->First, first);
    QCOMPARE(first->Parent(), form);
    QCOMPARE(inner->Parent(), first);
    QCOMPARE(second->Parent(), form);
    QCOMPARE(first->FBuddy, second);
    QCOMPARE(second->FBuddy, gadget);
    // The form is not shown by reading it.
    QVERIFY(!form->isVisible());

    // A component made by code was never loading.
    TProbe made(nullptr);
    // The name is set first because the journal entry of the next write starts with it.
    made.SetName(QStringLiteral("Made"));
    QVERIFY(!made.IsLoading());
    // The counterpart to the journal above: the same setter, called outside a read, does add the
    // marker.
    made.SetNumber(1);
    QCOMPARE(journal.last(), QStringLiteral("Made.Number=1 (not loading)"));
}

void tst_Reader::propertyNames_data() {
    // The columns are the lines stored inside First, the property to ask observe() for, the answer
    // expected from it, and the journal entries expected from First's setters.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QStringList>("setterCalls");

    QTest::newRow("as registered") << QStringList{"Number = 5"} << "Number"
                                   << "5" << QStringList{"First.Number=5"};
    QTest::newRow("lower case") << QStringList{"number = 5"} << "Number"
                                << "5" << QStringList{"First.Number=5"};
    QTest::newRow("upper case") << QStringList{"NUMBER = 5"} << "Number"
                                << "5" << QStringList{"First.Number=5"};
    // Both writes reach the setter, in stored order, and differ in case only. The reader does not
    // collapse them: Number becomes 1, then 2.
    QTest::newRow("written twice, the later wins") << QStringList{"Number = 1", "number = 2"} << "Number"
                                                   << "2" << QStringList{"First.Number=1", "First.Number=2"};
    // Quoted pieces and character codes join into one string: 'Gr', then #246 for ö, #223 for ß,
    // then 'e' give Größe.
    QTest::newRow("string") << QStringList{"Text = 'Gr'#246#223'e'"} << "Text" << QStringLiteral("Größe")
                            << QStringList{QStringLiteral("First.Text=Größe")};
    QTest::newRow("boolean in any case") << QStringList{"flag = TRUE"} << "Flag"
                                         << "true" << QStringList{"First.Flag=true"};
    QTest::newRow("enumeration in any case") << QStringList{"Mode = MDTWO"} << "Mode"
                                             << "mdTwo" << QStringList{"First.Mode=mdTwo"};
    // Matched without regard to case twice: the property OnPing and the bound handler ProbePing.
    // No setter call is expected, since the event is assigned directly; firing it gives "ping
    // First".
    QTest::newRow("handler of the form in any case") << QStringList{"onping = PROBEPING"} << "OnPing"
                                                     << "ping First" << QStringList{};

    // A control's own properties reach the same (virtual) setters that code calls.
    QTest::newRow("bounds") << QStringList{"Left = 5", "Top = 6", "WIDTH = 70", "Height = 8"} << "Bounds"
                            << "5,6 70x8" << QStringList{"First.Width=70"};
    // ExplicitLeft = 99 must neither raise an error nor move the control: Left stays at the stored
    // 5, and the bounds that are not stored stay 0.
    QTest::newRow("designer-only values are accepted")
        << QStringList{"Left = 5", "ExplicitLeft = 99", "HelpContext = 1"} << "Bounds"
        << "5,0 0x0" << QStringList{};
    QTest::newRow("align") << QStringList{"align = ALRIGHT"} << "Align"
                           << "alRight" << QStringList{};
    // Dotted names reach the parts of a property.
    QTest::newRow("margins") << QStringList{"Margins.Left = 0", "Margins.Top = 29", "margins.bottom = 2"}
                             << "Margins"
                             << "0 29 3 2" << QStringList{};
    // A negative height still gives a positive pixel size: -11 becomes 11px.
    QTest::newRow("font") << QStringList{"Font.Name = 'Tahoma'", "FONT.HEIGHT = -11"} << "Font"
                          << "Tahoma 11px" << QStringList{};
}

void tst_Reader::propertyNames() {
    QFETCH(QStringList, stored);
    QFETCH(QString, what);
    QFETCH(QString, seen);
    QFETCH(QStringList, setterCalls);
    store(firstWith(stored));
    auto* form = new TProbeForm(owner.get());
    // Guards the use of First in observe(), and checks that the published field was filled.
    QVERIFY(form->First);
    // The pattern keeps entries that start with "First.", that is the setter notes, and drops
    // "Loaded First" and the entry of the form. It is compared before observe(), which may add to
    // the journal.
    QCOMPARE(journal.filter(QRegularExpression(QStringLiteral("^First\\."))), setterCalls);
    QCOMPARE(observe(form->First, what), seen);
}

void tst_Reader::colourNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TColor>("colour");

    // Literal colours, the two special values and system colours, among them the last five, which
    // once could not be read.
    QTest::newRow("clRed") << "clRed" << clRed;
    QTest::newRow("clMedGray") << "clMedGray" << clMedGray;
    QTest::newRow("clNone") << "clNone" << clNone;
    QTest::newRow("clDefault") << "clDefault" << clDefault;
    QTest::newRow("clBtnFace") << "clBtnFace" << clBtnFace;
    QTest::newRow("in any case") << "CLINFOBK" << clInfoBk;
    QTest::newRow("clHotLight") << "clHotLight" << clHotLight;
    QTest::newRow("clGradientActiveCaption") << "clGradientActiveCaption" << clGradientActiveCaption;
    QTest::newRow("clGradientInactiveCaption") << "clGradientInactiveCaption" << clGradientInactiveCaption;
    QTest::newRow("clMenuHighlight") << "clMenuHighlight" << clMenuHighlight;
    QTest::newRow("clMenuBar") << "clMenuBar" << clMenuBar;
}

void tst_Reader::colourNames() {
    QFETCH(QString, name);
    QFETCH(TColor, colour);
    testing::StoredForm form;
    // The text is read directly, without a file under the resource root. A fresh form per row
    // keeps an earlier colour from being mistaken for a result.
    form.Read(QStringLiteral("object Form: TColourForm\n  object Panel: TPanel\n    Color = %1\n  end\nend\n")
                  .arg(name));
    QCOMPARE(form.Find<TPanel>(QStringLiteral("Panel"))->Color(), colour);
}

void tst_Reader::brokenDescriptions_data() {
    QTest::addColumn<QString>("text"); // a null text: there is no description at all
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    // Rows give the class of the exception and its message separately; the test joins them, so a
    // right message in the wrong exception class fails too.
    const QString readError = QStringLiteral("EReadError");

    QTest::newRow("unknown class") << lines({"object Probe: TProbeForm", "  object First: TProbe", "  end",
                                             "  object Stranger: TNope", "  end", "end"})
                                   << readError << "TPROBEFORM, Zeile 4: Klasse TNope nicht gefunden";
    // TControl is known as the ancestor of TProbe but cannot be created from a description. The
    // reader answers as it does for an unknown class.
    QTest::newRow("class the reader does not create")
        << lines({"object Probe: TProbeForm", "  object First: TProbe", "    object Base: TControl",
                  "    end", "  end", "end"})
        << readError << "TPROBEFORM, Zeile 3: Klasse TControl nicht gefunden";
    // The class named on the first line has to be the one the form passed to readForm; a class
    // that exists but differs is refused.
    QTest::newRow("root of another class") << lines({"object Probe: TPanel", "end"}) << readError
                                           << "TPROBEFORM, Zeile 1: Klasse TPanel nicht gefunden";
    QTest::newRow("unknown property") << firstWith({"Number = 1", "Nope = 1"}) << readError
                                      << "TPROBEFORM, Zeile 4: Eigenschaft First.Nope existiert nicht";
    QTest::newRow("unknown property of the form")
        << lines({"object Probe: TProbeForm", "  ClientWidth = 300", "  Nope = 1", "end"}) << readError
        << "TPROBEFORM, Zeile 3: Eigenschaft Probe.Nope existiert nicht";
    // The message gives the full dotted path, so the part that is missing can be told from the
    // property that exists.
    QTest::newRow("unknown part of a property") << firstWith({"Margins.Middle = 1"}) << readError
                                                << "TPROBEFORM, Zeile 3: Eigenschaft First.Margins.Middle "
                                                   "existiert nicht";
    QTest::newRow("string for a number")
        << firstWith({"Number = 'eins'"}) << readError
        << "TPROBEFORM, Zeile 3: Fehler beim Lesen von First.Number: Ungültiger Eigenschaftswert 'eins'";
    QTest::newRow("number for a boolean")
        << firstWith({"Flag = 1"}) << readError
        << "TPROBEFORM, Zeile 3: Fehler beim Lesen von First.Flag: Ungültiger Eigenschaftswert 1";
    QTest::newRow("unknown enumeration value")
        << firstWith({"Align = alMiddle"}) << readError
        << "TPROBEFORM, Zeile 3: Fehler beim Lesen von First.Align: Ungültiger Eigenschaftswert alMiddle";
    // 3000000000 lies above 2147483647, the largest int, so the number has to be refused and not
    // wrapped into a negative width.
    QTest::newRow("number out of range") << firstWith({"Width = 3000000000"}) << readError
                                         << QStringLiteral("TPROBEFORM, Zeile 3: Fehler beim Lesen von "
                                                           "First.Width: Zahl außerhalb des gültigen "
                                                           "Bereichs: 3000000000");
    QTest::newRow("unknown handler")
        << firstWith({"OnPing = Nothing"}) << readError
        << "TPROBEFORM, Zeile 3: Fehler beim Lesen von First.OnPing: Methode Nothing existiert nicht";
    QTest::newRow("unterminated object")
        << lines({"object Probe: TProbeForm", "  object First: TProbe", "    Number = 1",
                  "  object Second: TProbe", "  end", "end"})
        << readError << "TPROBEFORM, Zeile 2: Objekt First nicht mit 'end' abgeschlossen";
    QTest::newRow("unknown reference")
        << firstWith({"Number = 1", "Buddy = Nobody"}) << readError
        << "TPROBEFORM, Zeile 4: Fehler beim Lesen von First.Buddy: Komponente Nobody nicht gefunden";
    // Gadget exists, but it is not a control and so cannot be the active one. The line reported is
    // that of the reference, not that of Gadget.
    QTest::newRow("reference to a component of the wrong class")
        << lines({"object Probe: TProbeForm", "  ActiveControl = Gadget", "  object First: TProbe", "  end",
                  "  object Gadget: TProbeComponent", "  end", "end"})
        << readError
        << "TPROBEFORM, Zeile 2: Fehler beim Lesen von Probe.ActiveControl: Ungültiger Eigenschaftswert "
           "Gadget";
    // Component names are compared without regard to case, so "first" collides with "First". The
    // message has the spelling and the line of the second one.
    QTest::newRow("name used twice")
        << lines({"object Probe: TProbeForm", "  object First: TProbe", "  end", "  object first: TProbe",
                  "  end", "end"})
        << readError << "TPROBEFORM, Zeile 4: Eine Komponente mit der Bezeichnung first existiert bereits";
    // No line is given, because nothing in the description is to blame: something is absent from
    // it. The field's name appears in lower case.
    QTest::newRow("published field without its component")
        << lines({"object Probe: TProbeForm", "  object Second: TProbe", "  end", "end"}) << readError
        << "TPROBEFORM: Komponente first nicht gefunden";
    // The null text keeps the test from storing a file at all. The message names the resource as
    // the form asked for it, not in the upper case of the file name.
    QTest::newRow("no description") << QString() << "EResNotFound"
                                    << "Ressource TProbeForm nicht gefunden";
}

void tst_Reader::brokenDescriptions() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, message);
    // Null, not merely empty: an empty description would still be a file that exists.
    if (!text.isNull())
        store(text);
    // Counted beforehand, so that windows which already exist do not matter; only a window left
    // over by the failed read changes the number.
    const int windows = int(QApplication::topLevelWidgets().size());

    QString raised;
    try {
        // The constructor is expected to throw, so no pointer is kept. When it does, C++ destroys
        // the finished TForm part and frees the memory, and the checks below see whether the rest
        // has gone with it.
        new TProbeForm(owner.get());
        QFAIL("the description was read");
    } catch (const EResNotFound& e) {
        raised = QStringLiteral("EResNotFound: ") + e.message();
    } catch (const EReadError& e) {
        raised = QStringLiteral("EReadError: ") + e.message();
    }
    // If another exception class is raised, it passes both handlers and fails the test, so
    // `raised` has one of the two prefixes here.
    QCOMPARE(raised, error + QStringLiteral(": ") + message);

    // The half-read form and all it had read are gone; nothing was shown, nothing was reported,
    // and the form's creation handler never ran.
    QCOMPARE(owner->ComponentCount(), 0);
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
    QVERIFY(fixture->platform.Errors.isEmpty());
    QVERIFY(!journal.contains(QStringLiteral("OnCreate")));
}

namespace {

// A stored form TRangeForm, read as resource TEST, with the given lines: those of the form itself, or
// of its one child `name` of class `className` (the child's header on line 2, its lines from 3 on).
QString rangeForm(const QStringList& properties, const QString& className = QString(),
                  const QString& name = QString()) {
    QStringList text{"object Form: TRangeForm"};
    // The lines have to sit one level deeper than the object they belong to, so the indentation
    // depends on whether there is a child.
    const QString indent = className.isEmpty() ? QStringLiteral("  ") : QStringLiteral("    ");
    if (!className.isEmpty())
        text << QStringLiteral("  object %1: %2").arg(name, className);
    for (const QString& line : properties)
        text << indent + line;
    if (!className.isEmpty())
        text << "  end";
    text << "end";
    return lines(text);
}

QString outOfRange(int line, const QString& where, const QString& value) {
    // The line fills %1 first; the path and the value are then put in together by one call, so a
    // percent sign inside the path is not taken for a placeholder.
    return QStringLiteral(
               "TEST, Zeile %1: Fehler beim Lesen von %2: Zahl außerhalb des gültigen Bereichs: %3")
        .arg(line)
        .arg(where, value);
}

// The error that reading `description` into a fresh window raises; empty when it reads.
QString readError(const QString& description) {
    // Local, so what was read is destroyed on return, whether the read succeeded or failed.
    // Exceptions other than EReadError pass through and fail the calling test.
    testing::StoredForm form;
    try {
        form.Read(description);
    } catch (const EReadError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

void tst_Reader::storedValuesOutsideTheirRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // A control's place and size, its margins and a shape panel's border: -65536 to 65536.
    QTest::newRow("label moved by one, as wide as an int goes")
        << rangeForm({"Left = 1", "Width = 2147483647"}, "TLabel", "Label")
        << outOfRange(4, "Label.Width", "2147483647");
    QTest::newRow("width just past the range")
        << rangeForm({"Width = 65537"}, "TLabel", "Label") << outOfRange(3, "Label.Width", "65537");
    QTest::newRow("left just below the range")
        << rangeForm({"Left = -65537"}, "TLabel", "Label") << outOfRange(3, "Label.Left", "-65537");
    QTest::newRow("top just past the range")
        << rangeForm({"Top = 65537"}, "TLabel", "Label") << outOfRange(3, "Label.Top", "65537");
    QTest::newRow("height just past the range")
        << rangeForm({"Height = 65537"}, "TLabel", "Label") << outOfRange(3, "Label.Height", "65537");
    // The most negative int checks the lower bound at the far end. Negating it would overflow, so
    // it has to be refused before any such arithmetic.
    QTest::newRow("panel as narrow as an int goes") << rangeForm({"Width = -2147483648"}, "TPanel", "Panel")
                                                    << outOfRange(3, "Panel.Width", "-2147483648");
    QTest::newRow("margin just past the range")
        << rangeForm({"AlignWithMargins = True", "Margins.Right = 65537"}, "TPanel", "Panel")
        << outOfRange(4, "Panel.Margins.Right", "65537");
    QTest::newRow("shape panel without border, as wide as an int goes")
        << rangeForm({"Width = 2147483647", "Border = 0"}, "TZarelShapePanel", "Shape")
        << outOfRange(3, "Shape.Width", "2147483647");
    QTest::newRow("border as wide as an int goes")
        << rangeForm({"Border = 2147483647"}, "TZarelShapePanel", "Shape")
        << outOfRange(3, "Shape.Border", "2147483647");
    // Font heights: -8192 to 8192 pixels, or 6144 points.
    QTest::newRow("font height at the int minimum")
        << rangeForm({"Font.Height = -2147483648"}, "TLabel", "Label")
        << outOfRange(3, "Label.Font.Height", "-2147483648");
    QTest::newRow("font height just past the range")
        << rangeForm({"Font.Height = 8193"}, "TLabel", "Label") << outOfRange(3, "Label.Font.Height", "8193");
    // The two limits agree at 96 dots per inch: 6144 points times 96/72 are 8192 pixels. 6145 is
    // the first size beyond that.
    QTest::newRow("font size just past the range")
        << rangeForm({"Font.Size = 6145"}, "TLabel", "Label") << outOfRange(3, "Label.Font.Size", "6145");
    // A window: up to 8192 pixels each way, each of its four extents (no message: the form reads).
    QTest::newRow("client width at the int maximum")
        << rangeForm({"ClientWidth = 2147483647"}) << outOfRange(2, "Form.ClientWidth", "2147483647");
    QTest::newRow("client height just past the window's range")
        << rangeForm({"ClientWidth = 300", "ClientHeight = 8193"})
        << outOfRange(3, "Form.ClientHeight", "8193");
    QTest::newRow("window width just past the window's range")
        << rangeForm({"Width = 8193"}) << outOfRange(2, "Form.Width", "8193");
    QTest::newRow("window height just past the window's range")
        << rangeForm({"Height = 8193"}) << outOfRange(2, "Form.Height", "8193");
    QTest::newRow("client width just past the window's range")
        << rangeForm({"ClientWidth = 8193"}) << outOfRange(2, "Form.ClientWidth", "8193");
    // An empty message means that the description reads without an error. With the rows at 8193
    // above, this pins the limit to exactly 8192.
    QTest::newRow("window width at the window's limit") << rangeForm({"Width = 8192"}) << QString();
    QTest::newRow("window height at the window's limit") << rangeForm({"Height = 8192"}) << QString();
    QTest::newRow("client width at the window's limit") << rangeForm({"ClientWidth = 8192"}) << QString();
    QTest::newRow("client height at the window's limit") << rangeForm({"ClientHeight = 8192"}) << QString();
    // The images of an image list: 1 to 4096 pixels each way.
    QTest::newRow("image list images just too wide")
        << rangeForm({"Width = 4097"}, "TImageList", "List") << outOfRange(3, "List.Width", "4097");
    // Zero is refused here although it is accepted as the size of a control: an image needs at
    // least one pixel each way.
    QTest::newRow("image list images without height")
        << rangeForm({"Height = 0"}, "TImageList", "List") << outOfRange(3, "List.Height", "0");
}

void tst_Reader::storedValuesOutsideTheirRange() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(readError(text), message);
}

void tst_Reader::storedValuesAtTheirLimitsShow() {
    testing::StoredForm form;
    // Puts the largest accepted values together in one form: positions and negative extents, fonts
    // in both signs, borders, and aligned panels whose margins pull in opposite directions. The
    // point is that later arithmetic, in layout and painting, copes with the values the range
    // check lets through.
    form.Read(lines({"object Form: TLimitsForm",
                     "  ClientWidth = 640",
                     "  ClientHeight = 480",
                     "  object Far: TLabel",
                     "    AutoSize = False",
                     "    Left = 65536",
                     "    Top = -65536",
                     "    Width = 65536",
                     "    Height = -65536",
                     "    Font.Height = -8192",
                     "    Caption = 'Ag'",
                     "  end",
                     "  object Tall: TLabel",
                     "    Width = 600",
                     "    Height = 400",
                     "    Font.Height = 8192",
                     "    Caption = 'Ag'",
                     "  end",
                     "  object Points: TLabel",
                     "    Font.Size = -6144",
                     "    Caption = 'Ag'",
                     "  end",
                     "  object Shape: TZarelShapePanel",
                     "    Width = 65536",
                     "    Height = 65536",
                     "    Border = 0",
                     "  end",
                     "  object Framed: TZarelShapePanel",
                     "    Width = 300",
                     "    Border = 65536",
                     "  end",
                     "  object Side: TPanel",
                     "    Align = alLeft",
                     "    Width = 65536",
                     "    AlignWithMargins = True",
                     "    Margins.Left = -65536",
                     "    Margins.Right = 65536",
                     "  end",
                     "  object Rest: TPanel",
                     "    Align = alClient",
                     "    AlignWithMargins = True",
                     "    Margins.Top = 65536",
                     "    Margins.Bottom = -65536",
                     "  end",
                     "  object Opposite: TPanel",
                     "    Align = alRight",
                     "    Width = -65536",
                     "  end",
                     "  object List: TImageList",
                     "    Width = 4096",
                     "    Height = 1",
                     "  end",
                     "end"}));
    // Far has AutoSize switched off, so its stored extent is what is compared. The negative height
    // has to come back unchanged, neither clamped nor turned positive.
    auto* far = form.Find<TControl>(QStringLiteral("Far"));
    QCOMPARE(QRect(far->Left(), far->Top(), far->Width(), far->Height()),
             QRect(65536, -65536, 65536, -65536));
    // Without a border the shape reaches one pixel past the panel, at the widest too.
    auto* shape = testing::innerShape(form.Find<zarel::TZarelShapePanel>(QStringLiteral("Shape")));
    // 65536 plus the one extra pixel gives 65537, so the derived size goes beyond the range that
    // applies to stored values and must still be accepted.
    QCOMPARE(QSize(shape->Width(), shape->Height()), QSize(65537, 65537));
    // Showing and grabbing run the layout and the painting with these values. The picture itself
    // is not compared; the test requires that both steps finish.
    testing::showActive(&form);
    form.grab();
    form.close();
}

void tst_Reader::errorsWhileCompletingTheReadSayWhere_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // The panel puts its pages in the order of their stored SavePageIndex once everything is read.
    const QString panel =
        lines({"object Form: TLoadedForm", "  object Panel: TZarelAnimationPanel", "    Width = 180",
               "    object A: TZarelAnimationPanelTabsheet", "      AnimationPanel = Panel",
               "      SavePageIndex = 0", "    end", "    object B: TZarelAnimationPanelTabsheet",
               "      Caption = 'B'", "      AnimationPanel = Panel", "      SavePageIndex = %1", "    end",
               "  end", "end"});
    // The panel has two pages, A and B, so the valid positions are 0 and 1.
    QTest::newRow("saved page index beyond the last page")
        << panel.arg(1000)
        << "TEST, Zeile 11: Fehler beim Lesen von B.SavePageIndex: 1000 ist ein ungültiger Wert für "
           "PageIndex.  "
           "PageIndex muss zwischen 0 und 1 liegen";
    // A negative index fails with a different message than one that is too large, but at the same
    // property and line.
    QTest::newRow("saved page index below the first page")
        << panel.arg(-5)
        << "TEST, Zeile 11: Fehler beim Lesen von B.SavePageIndex: Listenindex überschreitet das Maximum "
           "(-5)";
    // Without a stored value to blame, the component whose Loaded raised is named, at its object.
    QTest::newRow("a component's own Loaded")
        << lines({"object Form: TLoadedForm", "  object First: TProbe", "    Number = 1",
                  "    LoadedError = 'kaputt'", "  end", "end"})
        << "TEST, Zeile 2: Fehler beim Lesen von First: kaputt";
}

void tst_Reader::errorsWhileCompletingTheReadSayWhere() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Replaces the temporary root from init(), which holds no glyphs. Nothing has to be undone
    // here, since cleanup() sets the same root.
    setResourceRoot(QStringLiteral(":/zarel")); // a side panel reads its pin glyphs
    QCOMPARE(readError(text), message);
}

void tst_Reader::outsideInputInMessagesIsShortened_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // A name of a million characters appears with its first 64 and an ellipsis.
    const QString huge(1000000, u'N');
    // The text expected in place of `huge`: the ellipsis comes on top of the 64 characters, so it
    // is 65 characters long.
    const QString shown = QString(64, u'N') + u'…';

    // The leading T counts towards the 64 characters, so 63 of the N remain before the ellipsis.
    QTest::newRow("class name")
        << rangeForm({}, QStringLiteral("T") + huge, "Odd")
        << QStringLiteral("TEST, Zeile 2: Klasse T%1… nicht gefunden").arg(QString(63, u'N'));
    QTest::newRow("component name used twice")
        << lines({"object Form: TShortForm", "  object " + huge + ": TLabel", "  end",
                  "  object " + huge + ": TLabel", "  end", "end"})
        << QStringLiteral("TEST, Zeile 4: Eine Komponente mit der Bezeichnung %1 existiert bereits")
               .arg(shown);
    // Only the name of the component is cut. The property after it stays readable, since the parts
    // of the path are shortened one by one.
    QTest::newRow("property of a component with a long name")
        << rangeForm({"Width = 2147483647"}, "TLabel", huge) << outOfRange(3, shown + ".Width", "2147483647");
    QTest::newRow("property name")
        << rangeForm({huge + " = 1"})
        << QStringLiteral("TEST, Zeile 2: Eigenschaft Form.%1 existiert nicht").arg(shown);
    QTest::newRow("reference")
        << rangeForm({"ActiveControl = " + huge})
        << QStringLiteral(
               "TEST, Zeile 2: Fehler beim Lesen von Form.ActiveControl: Komponente %1 nicht gefunden")
               .arg(shown);
    QTest::newRow("enumeration value")
        << rangeForm({"Align = " + huge}, "TLabel", "Label")
        << QStringLiteral("TEST, Zeile 3: Fehler beim Lesen von Label.Align: Ungültiger Eigenschaftswert %1")
               .arg(shown);
    // fsBold is a valid member, so the message has to name the offending member alone and not the
    // whole set.
    QTest::newRow("set member")
        << rangeForm({"Font.Style = [fsBold, " + huge + "]"}, "TLabel", "Label")
        << QStringLiteral(
               "TEST, Zeile 3: Fehler beim Lesen von Label.Font.Style: Ungültiger Eigenschaftswert %1")
               .arg(shown);
    QTest::newRow("handler")
        << rangeForm({"OnClick = " + huge}, "TLabel", "Label")
        << QStringLiteral("TEST, Zeile 3: Fehler beim Lesen von Label.OnClick: Methode %1 existiert nicht")
               .arg(shown);
    QTest::newRow("picture")
        << rangeForm({"Bitmap.Resource = '" + huge + "'"}, "TImage32", "Image")
        << QStringLiteral(
               "TEST, Zeile 3: Fehler beim Lesen von Image.Bitmap.Resource: Ressource %1 nicht gefunden")
               .arg(shown);
    QTest::newRow("resampler")
        << rangeForm({"Bitmap.ResamplerClassName = '" + huge + "'"}, "TImage32", "Image")
        << QStringLiteral(
               "TEST, Zeile 3: Fehler beim Lesen von Image.Bitmap.ResamplerClassName: Resampler %1 nicht "
               "gefunden")
               .arg(shown);
    // A character outside the BMP where the cut falls is left out whole, not split into halves.
    QTest::newRow("character outside the BMP at the cut")
        << rangeForm({"Bitmap.ResamplerClassName = '" + QString(63, u'N') + QStringLiteral("\U0001F600") +
                      huge + "'"},
                     "TImage32", "Image")
        << QStringLiteral(
               "TEST, Zeile 3: Fehler beim Lesen von Image.Bitmap.ResamplerClassName: Resampler %1… nicht "
               "gefunden")
               .arg(QString(63, u'N'));
    QTest::newRow("object without its end")
        << lines({"object Form: TShortForm", "  object " + huge + ": TLabel", "end"})
        << QStringLiteral("TEST, Zeile 2: Objekt %1 nicht mit 'end' abgeschlossen").arg(shown);
}

void tst_Reader::outsideInputInMessagesIsShortened() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(readError(text), message);
}

void tst_Reader::placeFile(const QString& path, const QString& kind) {
    // `path` is relative to the temporary resource root and is the same text by which the
    // description names the file.
    const QString full = resources->filePath(path);
    // Creates the directory the file goes into, such as pictures or pins; init() has made only
    // forms.
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    if (kind == QLatin1String("device link")) {
        // The device delivers zeros without end, so code that reads until the end of the file
        // would not finish. The link has to be resolved before its target can be judged.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), full));
    } else if (kind == QLatin1String("pipe")) {
        // Opening a pipe for reading normally waits for a writer, and there is none here. The kind
        // of file therefore has to be checked without a blocking open, or the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(full).constData(), 0600), 0);
    } else if (kind.startsWith(QLatin1String("bytes "))) {
        // A sparse file: nothing is written, yet it is that long.
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Six characters make up "bytes ", so mid(6) leaves the length: "bytes 8388609" gives a
        // file of 8388609 bytes.
        QVERIFY(file.resize(kind.mid(6).toLongLong()));
    } else if (kind == QLatin1String("link to a picture")) {
        // The target lies in the resource root itself, outside the directory of the link, and is a
        // real picture, so following the link has to yield something that can be decoded.
        const QString target = resources->filePath(QStringLiteral("real.png"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(target));
        QVERIFY(QFile::link(target, full));
    } else {
        // A misspelt kind fails here, instead of leaving no file and raising some other error in
        // the reader.
        QFAIL(qPrintable(QStringLiteral("unknown kind of file ") + kind));
    }
}

void tst_Reader::onlyRegularFilesOfBoundedSizeAreRead_data() {
    QTest::addColumn<QString>("text"); // a null text: the file under test is the description itself
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // empty: the description is read
    // Used both as the place of the file and inside the expected messages, which give the path
    // relative to the root.
    const QString form = QStringLiteral("forms/TPROBEFORM.dfm");
    const QString withPicture =
        lines({"object Probe: TProbeForm", "  object First: TProbe", "  end", "  object Image: TImage32",
               "    Bitmap.Resource = 'pictures/p.png'", "  end", "end"});
    const QString withGlyphs =
        lines({"object Probe: TProbeForm", "  object First: TProbe", "  end", "  object List: TImageList",
               "    Width = 4", "    Height = 4", "    Bitmap = (", "      'pins/p.png')", "  end", "end"});
    const QString notRegular = QStringLiteral("Datei %1 ist keine reguläre Datei");

    // Descriptions: up to 8 MB.
    QTest::newRow("description linked to a device")
        << QString() << form << "device link" << notRegular.arg(form);
    QTest::newRow("description that is a pipe") << QString() << form << "pipe" << notRegular.arg(form);
    // 8 MB are 8 × 1024 × 1024 = 8388608 bytes; this file is one byte longer.
    QTest::newRow("description past 8 MB") << QString() << form << "bytes 8388609"
                                           << "Datei forms/TPROBEFORM.dfm ist größer als 8 MB";
    // Pictures and glyph strips: up to 32 MB.
    QTest::newRow("picture linked to a device")
        << withPicture << "pictures/p.png"
        << "device link"
        << "TPROBEFORM, Zeile 5: Fehler beim Lesen von Image.Bitmap.Resource: " +
               notRegular.arg("pictures/p.png");
    QTest::newRow("picture that is a pipe")
        << withPicture << "pictures/p.png"
        << "pipe"
        << "TPROBEFORM, Zeile 5: Fehler beim Lesen von Image.Bitmap.Resource: " +
               notRegular.arg("pictures/p.png");
    // 32 MB are 33554432 bytes, so this too is one byte past the limit. The message for a picture
    // is wrapped with the property and its line.
    QTest::newRow("picture past 32 MB") << withPicture << "pictures/p.png"
                                        << "bytes 33554433"
                                        << "TPROBEFORM, Zeile 5: Fehler beim Lesen von "
                                           "Image.Bitmap.Resource: Datei pictures/p.png ist größer als "
                                           "32 MB";
    QTest::newRow("glyph strip linked to a device")
        << withGlyphs << "pins/p.png"
        << "device link"
        << "TPROBEFORM, Zeile 7: Fehler beim Lesen von List.Bitmap: " + notRegular.arg("pins/p.png");
    // A link to a regular file is followed.
    QTest::newRow("picture linked to a picture") << withPicture << "pictures/p.png"
                                                 << "link to a picture" << QString();
}

void tst_Reader::onlyRegularFilesOfBoundedSizeAreRead() {
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // With a null text nothing is stored, because placeFile() is about to create the description
    // at that same path; a file already there would make the link or the pipe fail.
    if (!text.isNull())
        store(text);
    placeFile(path, kind);

    QString raised;
    try {
        // A form that reads is destroyed at once, and one that fails is never handed out, so the
        // owner has to be empty afterwards in both cases.
        delete new TProbeForm(owner.get());
    } catch (const EReadError& e) {
        raised = e.message();
    }
    // `raised` stays empty when the read succeeds, which matches the empty message of the row with
    // a linked picture.
    QCOMPARE(raised, message);
    QCOMPARE(owner->ComponentCount(), 0);
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it for the test slots to be found.
QTEST_MAIN(tst_Reader)
#include "tst_reader.moc"
