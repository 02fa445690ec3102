#pragma once

#include "platform/bit_btn.h"
#include "platform/form_auto_size.h"
#include "platform/platform_timer.h"
#include "platform/progress_bar.h"
#include "platform/shape.h"
#include "platform/spin_edit.h"
#include "signals/lamp.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QButtonGroup;
class QScrollArea;
class TimerSurface;

// The main window's controls: type and layout name, in the order of the control table, which
// holds everything else about them. The window binds each member to the control of its name.
#define LECTERNLAMP_MAIN_WINDOW_CONTROLS(X)                                                                  \
    X(QFrame, Panel1)                                                                                        \
    X(Lamp, Shape1)                                                                                          \
    X(Lamp, Shape2)                                                                                          \
    X(Lamp, Shape3)                                                                                          \
    X(QFrame, Panel2)                                                                                        \
    X(QLabel, Label1)                                                                                        \
    X(ProgressBar, ProgressBar1)                                                                             \
    X(QFrame, Panel3)                                                                                        \
    X(QLabel, Label2)                                                                                        \
    X(QPushButton, ColorButton)                                                                              \
    X(QPushButton, Button1)                                                                                  \
    X(QRadioButton, button1520)                                                                              \
    X(QRadioButton, button1215)                                                                              \
    X(QRadioButton, button1012)                                                                              \
    X(QRadioButton, button0810)                                                                              \
    X(QRadioButton, button0608)                                                                              \
    X(QRadioButton, button0507)                                                                              \
    X(QRadioButton, button0406)                                                                              \
    X(QLabel, Label3)                                                                                        \
    X(QRadioButton, button0203)                                                                              \
    X(QLabel, Label4)                                                                                        \
    X(QRadioButton, button0102)                                                                              \
    X(QLabel, Label5)                                                                                        \
    X(QLabel, Label6)                                                                                        \
    X(QLabel, Label7)                                                                                        \
    X(SpinEdit, manSpinEditmin)                                                                              \
    X(SpinEdit, manSpinEditmax)                                                                              \
    X(QRadioButton, buttonman)                                                                               \
    X(Shape, Shape4)                                                                                         \
    X(WrapCheckBox, PlaySounds)                                                                              \
    X(QLabel, Label8)                                                                                        \
    X(SpinEdit, PostSpinEdit)                                                                                \
    X(QPushButton, Button2)                                                                                  \
    X(QCheckBox, Recordtimes)                                                                                \
    X(BitBtn, StartB)                                                                                        \
    X(BitBtn, StopB)                                                                                         \
    X(BitBtn, CDown)                                                                                         \
    X(BitBtn, BitBtn1)

// The main window: the lamps, the clock, the range panel and the four large buttons, laid out in
// pixels at the design size and re-laid out in proportion on every resize. Its handlers time a
// speech, stop and reset the clock, count down and take the function keys; the timing state lives
// beside them.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The client area at the design outer size of 918 × 547 with a frame of 8 pixels a side and
    // a 30-pixel title bar.
    static constexpr QSize designClientSize{902, 509};
    // The border kept free inside the client area around the controls.
    static constexpr int borderWidth = 2;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The area the window's own controls are placed in, inside the border.
    QWidget* clientArea() const { return m_clientArea; }
    QScrollArea* scrollArea() const { return m_scroll; }

    // The window's own background colour; the panels keep theirs.
    QColor color() const;
    void setColor(const QColor& color);
    // The colour the colour dialog opens with: the one last confirmed, black the first time.
    QColor lastChosenColor() const { return m_chosenColor; }

    // The clock text: the caption of Label1.
    QString clockText() const { return Label1->text(); }
    void setClockText(const QString& text);

    // Handlers.
    void FormCreate();
    void StartClick();
    void Timer1Timer();
    void StopBClick();
    void CDownClick();
    void Timer2Timer();
    void FormKeyDown(int key);
    void ColorButtonClick();
    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
    void Shape1ContextPopup();
    void Shape2ContextPopup();
    void Shape3ContextPopup();

    // Moves the running clock by whole seconds, forward when positive, never back before Start,
    // and shows the corrected time at once; see TimerSurface::correctClock.
    void correctClock(int seconds);
    // The elapsed seconds the clock shows, and the corrections since Start in seconds.
    int elapsedShown() const { return m_elapsedShown; }
    int clockCorrectionSecs() const { return int(m_correctionMs / 1000); }

    // Controls, by their layout names.
#define LECTERNLAMP_DECLARE_CONTROL(Type, name) Type* name;
    LECTERNLAMP_MAIN_WINDOW_CONTROLS(LECTERNLAMP_DECLARE_CONTROL)
#undef LECTERNLAMP_DECLARE_CONTROL

    // Components without a place on the screen.
    PlatformTimer* Timer1;
    PlatformTimer* Timer2;
    FormAutoSize* JvFormAutoSize1;

    // Timing state: written by Start, kept after Stop until the next Start.
    int MinSecs = 0;
    int MidSecs = 0;
    int MaxSecs = 0;
    QDateTime StartTime;
    // The count-down's number; 11 at CntDown, one less each tick.
    int CountDownValue = 0;
    // The name entered at the last confirmed name prompt.
    QString SpeakerName;

    // The nine preset radio buttons, in the order of the range table (longest first).
    QVector<QRadioButton*> presetButtons() const;

    // What the features beside the window see of it and may tell it.
    TimerSurface* surface() const {
        return m_surface;
    }

signals:
    // The clock text changed, in the same event as Label1.
    void clockTextChanged(const QString& text);
    // The clock was moved while it ran; the total correction since Start in seconds.
    void clockCorrected(int correctionSecs);
    // A speaker's time was recorded in the report under this name.
    void speakerTimeRecorded(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TimerSurface;

    void createControls();
    void bindControls();
    template <class Control> void bind(Control*& member, const char* name);
    void connectHandlers();
    void setTabOrder();
    void fitClientArea();
    void selectedRangeMinutes(int& minMinutes, int& maxMinutes) const;

    QScrollArea* m_scroll;
    QWidget* m_clientArea;
    QColor m_chosenColor = Qt::black;
    // Monotonic milliseconds at the last Start (moved by corrections), and the highest elapsed
    // seconds a tick has reached since: a correction back gives no signal twice.
    qint64 m_startMs = 0;
    int m_previousElapsed = -1;
    // The elapsed seconds shown, and the corrections made since Start.
    int m_elapsedShown = 0;
    qint64 m_correctionMs = 0;
    // The controls in the order of the control table.
    QVector<QWidget*> m_controls;
    QVector<QWidget*> m_keyBound;
    // The range panel's radio buttons: a preset's id is its index in the range table, the manual
    // range's is manualRangeId.
    QButtonGroup* m_ranges;
    TimerSurface* m_surface;
};

// The main window's one instance.
extern TForm1* Form1;
