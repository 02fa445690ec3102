#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class TimerSurface;

// The timer's small window for a message to the speaker: a button for each ready message, which
// shows it and closes the window, and a field for a text of the timer's own, shown with "Show"
// (Enter) when it keeps to the rules; when it does not, the window says why and stays open.
// Escape or "Cancel" closes it and shows nothing.
class SpeakerMessageDialog : public QDialog {
    Q_OBJECT
public:
    SpeakerMessageDialog(TimerSurface* timer, QWidget* owner);

    QLineEdit* textField() const { return m_text; }
    // Why the text typed was not shown; empty while nothing was refused.
    QString refusal() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showOwnText();

    TimerSurface* m_timer;
    QLineEdit* m_text;
    QLabel* m_refusal;
};
