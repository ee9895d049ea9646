// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"
#include "support/test_main.h"
#include "timer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// While it lives the process can open no further file, so the system has no timer to give.
class NoFreeDescriptors {
public:
    NoFreeDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &previous_);
        const int lowestFree = open("/dev/null", O_RDONLY);
        close(lowestFree);
        struct rlimit limit = previous_;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &previous_); }

private:
    struct rlimit previous_;
};

} // namespace

class TestRealClock : public QObject {
    Q_OBJECT

private slots:
    // A new timer starts enabled, so its construction is the operation that fails; a timer
    // that already has its kernel timer keeps working.
    void noTimerLeftFailsTheOperationThatStartsIt()
    {
        TTimer working;
        NoFreeDescriptors exhausted;
        try {
            TTimer timer;
            QFAIL("a timer started without a kernel timer");
        } catch (const EOutOfResources& e) {
            QCOMPARE(e.Message(), QStringLiteral("Not enough timers available"));
        }
        working.SetInterval(500);
        working.SetEnabled(false);
        working.SetEnabled(true);
    }
};

SPARVIK_TEST_MAIN(TestRealClock)
#include "test_real_clock.moc"
