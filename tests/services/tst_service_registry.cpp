// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "services/service_registry.h"

#include <memory>

using namespace kiosk;

namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual QString greet() const = 0;
};

class Counter {
public:
    virtual ~Counter() = default;
    virtual int count() const = 0;
};

// Records its own destruction in a shared journal.
class JournalGreeter : public Greeter {
public:
    // Shared ownership keeps the journal alive for the destructor's entry, whichever of the test
    // and the service lets go of it first.
    JournalGreeter(QString text, std::shared_ptr<QStringList> journal) : m_text(std::move(text)), m_journal(std::move(journal)) {}
    ~JournalGreeter() override { m_journal->append(u"~" + m_text); }
    QString greet() const override { return m_text; }

private:
    QString m_text;
    std::shared_ptr<QStringList> m_journal;
};

class JournalCounter : public Counter {
public:
    explicit JournalCounter(std::shared_ptr<QStringList> journal) : m_journal(std::move(journal)) {}
    ~JournalCounter() override { m_journal->append(QStringLiteral("~counter")); }
    int count() const override { return 7; }

private:
    std::shared_ptr<QStringList> m_journal;
};

} // namespace

class TestServiceRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lazyServiceIsMadeOnceOnFirstUse()
    {
        ServiceRegistry registry;
        auto journal = std::make_shared<QStringList>();
        int made = 0;
        // Capturing by reference holds here because the factory runs inside get() below, while
        // `made` and `journal` still exist.
        registry.registerLazy<Greeter>([&] {
            ++made;
            return std::make_unique<JournalGreeter>(QStringLiteral("hello"), journal);
        });
        QVERIFY(registry.contains<Greeter>());
        QVERIFY(!registry.isCreated<Greeter>());
        QCOMPARE(made, 0);
        Greeter &first = registry.get<Greeter>();
        // Asks through current() instead of the local name, so the test also shows that both
        // routes reach one object: `made` stays at 1.
        Greeter &second = ServiceRegistry::current().get<Greeter>();
        QCOMPARE(made, 1);
        QCOMPARE(&first, &second);
        QCOMPARE(first.greet(), QStringLiteral("hello"));
        QVERIFY(registry.isCreated<Greeter>());
    }

    void existingInstanceIsNotOwned()
    {
        auto journal = std::make_shared<QStringList>();
        // Declared outside the inner scope so that it outlives the registry; a registry that
        // destroyed it would leave "~existing" in the journal.
        JournalGreeter existing(QStringLiteral("existing"), journal);
        {
            ServiceRegistry registry;
            registry.registerInstance<Greeter>(&existing);
            QVERIFY(registry.isCreated<Greeter>());
            QCOMPARE(&registry.get<Greeter>(), static_cast<Greeter *>(&existing));
        }
        QVERIFY(journal->isEmpty());
    }

    void ownedServicesGoWithTheRegistryLatestMadeFirst()
    {
        auto journal = std::make_shared<QStringList>();
        {
            ServiceRegistry registry;
            registry.registerLazy<Greeter>([journal] { return std::make_unique<JournalGreeter>(QStringLiteral("greeter"), journal); });
            registry.registerLazy<Counter>([journal] { return std::make_unique<JournalCounter>(journal); });
            // Made in the other order than registered.
            QCOMPARE(registry.get<Counter>().count(), 7);
            QCOMPARE(registry.get<Greeter>().greet(), QStringLiteral("greeter"));
        }
        // Creation ran counter, greeter, so the reverse is greeter, counter. Registration ran
        // greeter, counter, and undoing that order would give "~counter" first, so the two rules
        // cannot be confused.
        QCOMPARE(*journal, (QStringList{"~greeter", "~counter"}));
    }

    void neverUsedLazyServiceIsNeverMade()
    {
        bool made = false;
        {
            ServiceRegistry registry;
            registry.registerLazy<Greeter>([&] {
                made = true;
                return std::make_unique<JournalGreeter>(QString(), std::make_shared<QStringList>());
            });
        }
        // Checked after the scope has closed, so tearing the registry down is covered as well as
        // registering.
        QVERIFY(!made);
    }

    void registeringAgainReplacesTheService()
    {
        // Tests put a fake over what start-up registered, even after it was made.
        auto journal = std::make_shared<QStringList>();
        ServiceRegistry registry;
        registry.registerLazy<Greeter>([journal] { return std::make_unique<JournalGreeter>(QStringLiteral("real"), journal); });
        QCOMPARE(registry.get<Greeter>().greet(), QStringLiteral("real"));
        registry.registerOwned<Greeter>(std::make_unique<JournalGreeter>(QStringLiteral("fake"), journal));
        // The old service is destroyed during the registration itself, before the next get(); a
        // reference kept from the earlier get() would dangle from here on.
        QCOMPARE(*journal, QStringList{"~real"});
        QCOMPARE(registry.get<Greeter>().greet(), QStringLiteral("fake"));
    }

    void missingServiceFails()
    {
        ServiceRegistry registry;
        // The two lookups differ on a missing service: find() gives null, get() throws.
        QVERIFY(registry.find<Counter>() == nullptr);
        QVERIFY_THROWS_EXCEPTION(ServiceNotRegisteredError, registry.get<Counter>());
    }

    void currentFollowsTheLatestLiveRegistry()
    {
        // Holds only while no other registry is alive in the process, which is why the tests keep
        // theirs as locals.
        QVERIFY(!ServiceRegistry::hasCurrent());
        QVERIFY_THROWS_EXCEPTION(ServiceNotRegisteredError, ServiceRegistry::current());
        auto journal = std::make_shared<QStringList>();
        ServiceRegistry outer;
        outer.registerOwned<Greeter>(std::make_unique<JournalGreeter>(QStringLiteral("outer"), journal));
        {
            ServiceRegistry inner;
            QCOMPARE(&ServiceRegistry::current(), &inner);
            // The empty inner registry hides the outer one completely: a lookup does not fall back
            // to the greeter registered outside.
            QVERIFY(ServiceRegistry::current().find<Greeter>() == nullptr);
        }
        QCOMPARE(&ServiceRegistry::current(), &outer);
        QCOMPARE(ServiceRegistry::current().get<Greeter>().greet(), QStringLiteral("outer"));
    }

    // A slot already filled keeps its service; an empty one takes the current registry's, or
    // stays empty when there is no registry or no such service.
    void findUnlessGivenKeepsWhatWasGiven()
    {
        Greeter *greeter = nullptr;
        ServiceRegistry::findUnlessGiven(greeter);
        QVERIFY(greeter == nullptr);

        ServiceRegistry registry;
        auto journal = std::make_shared<QStringList>();
        JournalGreeter registered(QStringLiteral("registered"), journal);
        JournalGreeter given(QStringLiteral("given"), journal);
        ServiceRegistry::findUnlessGiven(greeter);
        QVERIFY(greeter == nullptr);
        registry.registerInstance<Greeter>(&registered);
        ServiceRegistry::findUnlessGiven(greeter);
        QCOMPARE(greeter, &registered);
        greeter = &given;
        ServiceRegistry::findUnlessGiven(greeter);
        QCOMPARE(greeter, &given);

        QObject registeredObject;
        QObject givenObject;
        registry.registerInstance<QObject>(&registeredObject);
        QPointer<QObject> slot;
        ServiceRegistry::findUnlessGiven(slot);
        QCOMPARE(slot.data(), &registeredObject);
        slot = &givenObject;
        ServiceRegistry::findUnlessGiven(slot);
        QCOMPARE(slot.data(), &givenObject);
    }

    void factoryMayUseOtherServices()
    {
        ServiceRegistry registry;
        auto journal = std::make_shared<QStringList>();
        registry.registerLazy<Counter>([journal] { return std::make_unique<JournalCounter>(journal); });
        // This factory calls get() while the get() for Greeter is still running, so the registry
        // has to cope with nested creation. The counter is finished first, and its 7 becomes the
        // greeting "7".
        registry.registerLazy<Greeter>([&registry, journal] {
            const int n = registry.get<Counter>().count();
            return std::make_unique<JournalGreeter>(QString::number(n), journal);
        });
        QCOMPARE(registry.get<Greeter>().greet(), QStringLiteral("7"));
        // Clearing drops the registrations along with the objects, so contains() is false
        // afterwards although the registry itself lives on.
        registry.clear();
        // The greeter needed the counter, so it went first.
        QCOMPARE(*journal, (QStringList{"~7", "~counter"}));
        QVERIFY(!registry.contains<Greeter>());
    }
};

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_service_registry.moc"
