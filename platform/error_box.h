#pragma once

#include <QApplication>
#include <stdexcept>

// An error raised inside an event handler: it ends that handler, and its message is shown in the
// program's error box.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const QString& message);
    QString message() const;
};

// The error box's text: the message, with a full stop added when its last character sorts after
// the full stop (a letter or a digit, for instance).
QString errorBoxText(const QString& message);

// Shows the error box: a critical message box titled "Lecternlamp" with an OK button.
void showErrorBox(const QString& message);

// Runs one event handler's work: an error it raises ends it and is shown in the error box.
template <class Handler> void runGuarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
}

// The application object: an error raised in any event handler ends that handler and is shown in
// the error box, and the program goes on.
class LecternApplication : public QApplication {
    Q_OBJECT
public:
    LecternApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
