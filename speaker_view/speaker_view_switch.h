#pragma once

#include <QObject>

class OvertimeSignal;
class SpeakerView;
class TimerSurface;

// Opens and closes the speaker view of a main window: F5 on any of the program's windows, or a double-click
// on the main window's clock panel. The view is made at its first opening and lives as long as the main
// window; a screen removed under it moves it to one that remains.
class SpeakerViewSwitch : public QObject {
    Q_OBJECT
public:
    // The view flashes for overtime as `overtime` says, when given one.
    explicit SpeakerViewSwitch(TimerSurface* timer, OvertimeSignal* overtime = nullptr);
    ~SpeakerViewSwitch() override;

    // The view, or nullptr before its first opening.
    SpeakerView* view() const { return m_view; }
    bool isOpen() const;

    // The view's signal names and shapes (SpeakerView::setSignalMarksShown), also before it opens.
    bool signalMarksShown() const;
    void setSignalMarksShown(bool shown);

    void open();
    void close();
    void toggle();
    // The open view black and back, as a presentation program blanks its screen (B or the full
    // stop, a clicker's blank button); a closed view has nothing to blank, and opens unblanked.
    void toggleBlank();

signals:
    // "Own message…" in the view's menu: the program asks for the text over the view.
    void ownMessageRequested();

private:
    TimerSurface* m_timer;
    OvertimeSignal* m_overtime;
    SpeakerView* m_view = nullptr;
    bool m_marksShown = false;
};
