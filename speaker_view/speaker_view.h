#pragma once

#include <QColor>
#include <QWidget>

#include "TimerUnit_2_1/timer_surface.h"

class OvertimeSignal;
class QLabel;
class QMenu;
class QScreen;
class SpeakerClockLabel;

// The speaker's view of the main window: the lit lamp's colour over the whole window, the clock
// text large in its middle and a thin progress bar along the bottom. It follows the main window's
// lamps, clock text and progress bar as they change, in the same event, and repaints only what a
// change touched: the clock text's rectangle and the bar's strip on a tick, everything when the
// colour changes. In overtime (the meeting's rules say when) the red flashes: lit for the first
// half of each second, black for the second. F1 to F4 act as on the main window with no control
// focused; + and − move the running clock by 5 seconds; F11 and a double-click toggle
// full-screen, Escape leaves it. Its context menu (and N, T) shows the signal's name and shape
// beside the colour (speaker_view_options.cpp) and keeps the window above the others. A message
// from the timer shows large below the clock, as plain text in a box of its own, until the timer
// clears it; the menu sends the ready ones and clears it, Escape clears it
// (speaker_view_message.cpp).
class SpeakerView : public QWidget {
    Q_OBJECT
public:
    explicit SpeakerView(TimerSurface* timer, OvertimeSignal* overtime = nullptr, QWidget* parent = nullptr);

    // The signal reached: "none", "green", "yellow" or "red", as the lectern page names it.
    QString signalName() const;
    // The same in the reader's language: the accessible description.
    QString shownSignalName() const;
    QColor backgroundColor() const;
    // Whether the red flashes for overtime.
    bool isOvertime() const;
    QColor textColor() const;
    QString clockText() const;
    // The clock text's place in the window, and the bar's strip along the bottom edge.
    QRect clockRect() const;
    QRect barStrip() const;
    bool barShown() const { return m_barShown; }

    // The clock's font for a window size: its digits a third of the window's height, smaller where
    // the wider of the text and "00 : 00" would take more than nine tenths of the window's width.
    QFont clockFontFor(QSize windowSize, const QString& text) const;

    // Full-screen on a screen (the primary without one); leaving it brings back the window size
    // centred on that screen, or the place the window had before.
    void showFullScreenOn(QScreen* screen);
    void leaveFullScreen();

    // The signal's name and a shape of its own above the clock, for a speaker who cannot rely on
    // the colour; off at first.
    bool signalMarksShown() const { return m_marksShown; }
    void setSignalMarksShown(bool shown);
    // The mark's place (empty while none is drawn), and its name in the reader's language.
    QRect signalMarkRect() const;
    QString signalMarkName() const;
    // Kept above other windows (for a timer sharing the window in an online meeting); the window
    // keeps its place and size.
    bool staysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
    void setStaysOnTop(bool onTop);

    // The keys on the view for the two, shown in its context menu.
    static constexpr Qt::Key signalMarksKey = Qt::Key_N;
    static constexpr Qt::Key staysOnTopKey = Qt::Key_T;

    // The message to the speaker as shown (empty while none is), and its box.
    QString messageText() const;
    QRect messageRect() const;
    // The font the message takes in a band of that size: as large as fits, wrapped at its words.
    QFont messageFontFor(QSize band, const QString& text) const;

    // Black all over, clock and bar hidden, until unblanked.
    void setBlanked(bool blanked);
    bool isBlanked() const { return m_blanked; }

signals:
    void signalMarksShownChanged(bool shown);
    // F5 on the view: the switch closes it.
    void closeRequested();
    // "Own message…" in the view's menu: the program asks for the text.
    void ownMessageRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void followSignal();
    void followOvertime();
    void followClockText(const QString& text);
    void followBar();
    void placeClock();
    void followMessage(const QString& text);
    void placeMessage();
    void colourMessage();
    void addMessageItems(QMenu* menu);
    void toggleFullScreen();

    TimerSurface* m_timer;
    OvertimeSignal* m_overtime;
    SpeakerClockLabel* m_clock;
    QLabel* m_message;
    TimerSignal m_signal = TimerSignal::None;
    QRect m_normalGeometry;
    // The clock text's shape (its digits as "0") and the window size it was last placed for.
    QString m_placedShape;
    QSize m_placedFor;
    bool m_marksShown = false;
    bool m_barShown = false;
    double m_barFraction = 0;
    bool m_blanked = false;
};
