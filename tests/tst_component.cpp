// Ownership of components: what an owner destroys and in which order, how owner and parent differ,
// free notifications, the designing state of an owned tree and finding owned components by name.
#include "HostTestCase.h"
#include <zarel/host/controls/Control.h>
#include <zarel/host/core/Component.h>

#include <QTest>

using namespace host;

namespace {

// Destructions and notifications in the order they happen.
QStringList journal;

class TRecorded : public TComponent {
public:
    TRecorded(TComponent* owner, const QString& name)
        : TComponent(owner) {
        SetName(name);
    }
    ~TRecorded() override { journal.append(QStringLiteral("~") + Name()); }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opRemove)
            journal.append(Name() + QStringLiteral(" hears ") + component->Name());
    }
};

class TRecordedControl : public TControl {
public:
    TRecordedControl(TComponent* owner, const QString& name)
        : TControl(owner) {
        SetName(name);
    }
    ~TRecordedControl() override { journal.append(QStringLiteral("~") + Name()); }
};

QString ownedNames(const TComponent* owner) {
    QStringList names;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        names.append(owner->Components(i)->Name());
    return names.join(QLatin1Char(','));
}

} // namespace

class tst_Component : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void init() {
        HostTestCase::init();
        journal.clear();
    }

    void ownerDestroysWhatItStillOwnsLastFirst();
    void ownerAndParentAreSeparate();
    void freeNotificationWorksBothWays_data();
    void freeNotificationWorksBothWays();
    void designingMarksTheWholeOwnedTree();
    void findComponentIgnoresCase();
    void findComponentIgnoresCaseBeyondAscii_data();
    void findComponentIgnoresCaseBeyondAscii();
    void findComponentFollowsRenamesAndRemovals();
};

void tst_Component::ownerDestroysWhatItStillOwnsLastFirst() {
    auto* owner = new TRecorded(nullptr, QStringLiteral("Owner"));
    new TRecorded(owner, QStringLiteral("A"));
    auto* b = new TRecorded(owner, QStringLiteral("B"));
    auto* c = new TRecorded(owner, QStringLiteral("C"));
    new TRecorded(c, QStringLiteral("C1"));
    new TRecorded(owner, QStringLiteral("D"));

    delete b; // leaves its owner's list at once
    QCOMPARE(ownedNames(owner), QStringLiteral("A,C,D"));

    journal.clear();
    delete owner;
    QCOMPARE(journal, QStringList({"~Owner", "~D", "~C", "~C1", "~A"}));
}

void tst_Component::ownerAndParentAreSeparate() {
    // The form owns both controls; the child's parent is the other control.
    auto* form = new TRecordedControl(nullptr, QStringLiteral("Form"));
    auto* parent = new TRecordedControl(form, QStringLiteral("Parent"));
    auto* child = new TRecordedControl(form, QStringLiteral("Child"));
    parent->SetParent(form);
    child->SetParent(parent);
    QCOMPARE(child->Owner(), form);
    QCOMPARE(child->Parent(), parent);

    // A parent takes its children with it; the owner's list forgets them.
    delete parent;
    QCOMPARE(journal, QStringList({"~Parent", "~Child"}));
    QCOMPARE(form->ComponentCount(), 0);

    // A control owned by a sibling goes once, whichever of owner and parent goes first.
    auto* holder = new TRecordedControl(form, QStringLiteral("Holder"));
    auto* guest = new TRecordedControl(holder, QStringLiteral("Guest"));
    holder->SetParent(form);
    guest->SetParent(form);
    journal.clear();
    delete form;
    QCOMPARE(journal.count(QStringLiteral("~Guest")), 1);
    QCOMPARE(journal.count(QStringLiteral("~Holder")), 1);
    QCOMPARE(journal.first(), QStringLiteral("~Form"));
}

void tst_Component::freeNotificationWorksBothWays_data() {
    QTest::addColumn<bool>("watcherGoesFirst");
    QTest::newRow("watched goes first") << false;
    QTest::newRow("watcher goes first") << true;
}

void tst_Component::freeNotificationWorksBothWays() {
    QFETCH(bool, watcherGoesFirst);
    auto* watcher = new TRecorded(nullptr, QStringLiteral("Watcher"));
    auto* watched = new TRecorded(nullptr, QStringLiteral("Watched"));
    watcher->FreeNotification(watched);
    watcher->FreeNotification(watched); // asking twice links once

    if (watcherGoesFirst) {
        delete watcher;
        QCOMPARE(journal, QStringList({"~Watcher", "Watched hears Watcher"}));
        journal.clear();
        delete watched; // no stale link left behind
        QCOMPARE(journal, QStringList({"~Watched"}));
    } else {
        delete watched;
        QCOMPARE(journal, QStringList({"~Watched", "Watcher hears Watched"}));
        journal.clear();
        delete watcher;
        QCOMPARE(journal, QStringList({"~Watcher"}));
    }

    // A removed link tells nobody.
    auto* a = new TRecorded(nullptr, QStringLiteral("A"));
    auto* b = new TRecorded(nullptr, QStringLiteral("B"));
    a->FreeNotification(b);
    a->RemoveFreeNotification(b);
    journal.clear();
    delete b;
    delete a;
    QCOMPARE(journal, QStringList({"~B", "~A"}));
}

void tst_Component::designingMarksTheWholeOwnedTree() {
    TRecorded root(nullptr, QStringLiteral("Root"));
    auto* child = new TRecorded(&root, QStringLiteral("Child"));
    auto* grandchild = new TRecorded(child, QStringLiteral("Grandchild"));
    root.SetDesigning(true);
    QVERIFY(root.IsDesigning() && child->IsDesigning() && grandchild->IsDesigning());
    // A component created later under a designed owner is designed too.
    auto* late = new TRecorded(grandchild, QStringLiteral("Late"));
    QVERIFY(late->IsDesigning());
    root.SetDesigning(false);
    QVERIFY(!late->IsDesigning());
}

void tst_Component::findComponentIgnoresCase() {
    TRecorded owner(nullptr, QStringLiteral("Owner"));
    auto* page = new TRecorded(&owner, QStringLiteral("PageOne"));
    new TRecorded(page, QStringLiteral("Deep")); // only direct ownership counts
    QCOMPARE(owner.FindComponent(QStringLiteral("pageone")), page);
    QCOMPARE(owner.FindComponent(QStringLiteral("PAGEONE")), page);
    QCOMPARE(owner.FindComponent(QStringLiteral("Deep")), nullptr);
    QCOMPARE(owner.FindComponent(QString()), nullptr);
}

void tst_Component::findComponentIgnoresCaseBeyondAscii_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("Greek") << QStringLiteral("Ωmega") << QStringLiteral("ωMEGA") << true;
    QTest::newRow("title-case digraph") << QStringLiteral("ǅemal") << QStringLiteral("ǆemal") << true;
    QTest::newRow("capital sharp s") << QStringLiteral("Straße") << QStringLiteral("STRAẞE") << true;
    QTest::newRow("sharp s is not SS") << QStringLiteral("Straße") << QStringLiteral("STRASSE") << false;
    QTest::newRow("Deseret, outside the BMP")
        << QStringLiteral("\U00010400x") << QStringLiteral("\U00010428X") << true;
}

void tst_Component::findComponentIgnoresCaseBeyondAscii() {
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    TRecorded owner(nullptr, QStringLiteral("Owner"));
    auto* named = new TRecorded(&owner, stored);
    // The same matching as comparing the names without regard to case.
    QCOMPARE(stored.compare(asked, Qt::CaseInsensitive) == 0, found);
    QCOMPARE(owner.FindComponent(asked), found ? named : nullptr);
}

void tst_Component::findComponentFollowsRenamesAndRemovals() {
    TRecorded owner(nullptr, QStringLiteral("Owner"));
    auto* first = new TRecorded(&owner, QStringLiteral("Same"));
    auto* second = new TRecorded(&owner, QStringLiteral("SAME")); // code may repeat a name
    auto* third = new TRecorded(&owner, QStringLiteral("Third"));
    // [Same, SAME, Third]: of two of one name, the one the owner lists first is found.
    QCOMPARE(owner.FindComponent(QStringLiteral("same")), first);
    third->SetName(QStringLiteral("same"));
    QCOMPARE(owner.FindComponent(QStringLiteral("same")), first);
    delete first;
    // [SAME, same]
    QCOMPARE(owner.FindComponent(QStringLiteral("same")), second);
    second->SetName(QStringLiteral("Other"));
    // [Other, same]
    QCOMPARE(owner.FindComponent(QStringLiteral("same")), third);
    QCOMPARE(owner.FindComponent(QStringLiteral("OTHER")), second);
    third->SetName(QString());
    // [Other, ""]: a component without a name is never found.
    QCOMPARE(owner.FindComponent(QStringLiteral("same")), nullptr);
    QCOMPARE(owner.FindComponent(QString()), nullptr);
    second->SetName(QStringLiteral("Other")); // renamed to its own name
    QCOMPARE(owner.FindComponent(QStringLiteral("other")), second);
    delete second;
    QCOMPARE(owner.FindComponent(QStringLiteral("other")), nullptr);
    // A component owned elsewhere is not found here, whatever its name.
    TRecorded stranger(nullptr, QStringLiteral("Third"));
    QCOMPARE(owner.FindComponent(QStringLiteral("Third")), nullptr);
}

QTEST_MAIN(tst_Component)
#include "tst_component.moc"
