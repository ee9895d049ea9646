// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferred_creation.h"
#include "support/test_main.h"

#include <QStringList>

// Checks what happens to work handed to the static DeferredCreation::later(). With no
// DeferredCreation alive it runs inside the call; while one is alive it is kept until finish();
// one that ends unfinished drops it. A live object thus changes what later() does without being
// passed to it.
class TestDeferredCreation : public QObject {
    Q_OBJECT

private slots:
    void withoutOneWorkRunsAtOnce()
    {
        QStringList done;
        DeferredCreation::later([&] { done << "built"; });
        QCOMPARE(done, QStringList{"built"});
    }

    void keptWorkRunsInItsOrderAtTheFinish()
    {
        QStringList done;
        DeferredCreation creation;
        DeferredCreation::later([&] {
            done << "first";
            // Given while the kept work runs: nothing is left over for later.
            DeferredCreation::later([&] { done << "given by the first"; });
        });
        DeferredCreation::later([&] { done << "second"; });
        QVERIFY(done.isEmpty());
        creation.finish();
        QCOMPARE(done, (QStringList{"first", "given by the first", "second"}));
        // The object is still in scope, but after finish() it keeps nothing more.
        DeferredCreation::later([&] { done << "after"; });
        QCOMPARE(done.last(), QStringLiteral("after"));
    }

    void anUnfinishedOneDropsItsWork()
    {
        QStringList done;
        {
            // Lives only in this inner block, while the list its kept work refers to outlives it.
            DeferredCreation creation;
            DeferredCreation::later([&] { done << "dropped"; });
        }
        DeferredCreation::later([&] { done << "at once"; });
        QCOMPARE(done, QStringList{"at once"});
    }
};

SPARVIK_TEST_MAIN(TestDeferredCreation)
#include "test_deferred_creation.moc"
