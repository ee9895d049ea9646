// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>

class THelpViewer;

// The application object: any error that escapes an event handler (a tick, a click, a
// key) is shown in the error box, and the event loop goes on. It is the error reporter of
// the handler boundary while it lives.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The default error box: the message, the application's title, an error icon; over
    // the given window, else the active one.
    void ShowException(const QString& message, QWidget* parent = nullptr);

    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& path) { helpFile_ = path; }
    // Opens the help file in the help viewer at its contents, then jumps to the topic
    // (an anchor) unless it is empty. A missing file is the viewer's to report.
    void HelpJump(const QString& topic);

    static TApplication* instance();

private:
    QString helpFile_;
    // Made at the first help request, a dialog of the main window, which owns it.
    QPointer<THelpViewer> helpViewer_;
};
