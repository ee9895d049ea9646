#pragma once

#include <QApplication>

// The application object: any error that escapes an event handler (a tick, a click, a
// key) is shown in the error box, and the event loop goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The default error box: the message, the application's title, an error icon.
    void ShowException(const QString& message);

    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& path) { helpFile_ = path; }

    static TApplication* Instance();

private:
    QString helpFile_;
};
