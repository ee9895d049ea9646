// SPDX-License-Identifier: GPL-3.0-or-later
#include "click_binding.h"
#include "exception.h"
#include "support/test_main.h"
#include "support/test_platform.h"

#include <QPushButton>

class TestClickBinding : public QObject {
    Q_OBJECT

private slots:
    // A click by mouse or by keyboard runs the handler once; an error it raises is shown in
    // the error box and the button stays usable.
    void aClickRunsTheHandlerAndItsErrorReachesTheErrorBox()
    {
        TestPlatform platform;
        QPushButton button(QStringLiteral("OK"));
        button.show();
        int clicks = 0;
        bindClick(&button, [&] {
            if (++clicks == 2)
                throw Exception(QStringLiteral("boom"));
        });
        platform.modals.thenClose();
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space, Qt::NoModifier);
        QCOMPARE(platform.modals.seen(), QStringList{"Sparvik: boom"});
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 3);
        QCOMPARE(platform.modals.seen().size(), 1);
    }
};

SPARVIK_TEST_MAIN(TestClickBinding)
#include "test_click_binding.moc"
