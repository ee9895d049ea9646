// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_run.h"

#include "form_sparvik.h"
#include "forms.h"
#include "key_guard.h"
#include "random.h"
#include "support/keyboard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// Sets up a run in a temporary folder and takes it down again. The folder is filled and made the
// current directory before the forms are created, so that files they open by relative name are the
// run's own; the destructor destroys the forms before it leaves the folder. The file methods use
// full paths in that folder, and the key methods pick their target afresh at each call.
ProgramRun::ProgramRun() : previousDir_(QDir::currentPath())
{
    // The game's windows take no key in their first moments: the script lets those pass.
    modals.reactAfter(&clock, KeyGuard::HurryMs);
    const QString firstRun = QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun");
    for (const QString& name : QDir(firstRun).entryList(QDir::Files))
        QFile::copy(firstRun + QLatin1Char('/') + name, path(name));
    // QFile::copy carries the permissions over, so copies from a read-only source tree could not
    // be written without this.
    for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
        QFile(path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QDir::setCurrent(dir_.path());
    createForms();
    // The board seeds from the clock; every run of a test draws the same lamps.
    RandomSeam::seed(2001);
    FormSparvik->show();
    QApplication::setActiveWindow(FormSparvik);
}

ProgramRun::~ProgramRun()
{
    destroyForms();
    // The temporary folder is removed after this body, when the members are destroyed, so the
    // process must have left it by then.
    QDir::setCurrent(previousDir_);
}

void ProgramRun::passSplash()
{
    clock.advance(2500);
    QApplication::setActiveWindow(FormSparvik);
}

QString ProgramRun::path(const QString& name) const
{
    return dir_.filePath(name);
}

void ProgramRun::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ProgramRun::readFile(const QString& name) const
{
    QFile file(path(name));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramRun::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

namespace {

QWidget* keyTarget()
{
    // Without a focus widget the modal window comes before the active one, as it is the one that
    // takes input; the main window is the last resort.
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    return QApplication::activeWindow() ? QApplication::activeWindow() : FormSparvik;
}

} // namespace

void ProgramRun::type(const QString& text)
{
    Keyboard::type(keyTarget(), text);
}

void ProgramRun::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Keyboard::key(keyTarget(), key, modifiers);
}

void ProgramRun::autoRepeat(Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers)
{
    Keyboard::autoRepeat(keyTarget(), key, repeats, modifiers);
}
