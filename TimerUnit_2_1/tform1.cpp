/*
 * Builds the main window and times a speech in it. Start fixes the thresholds and the starting
 * moment; each tick of Timer1 works out the elapsed time afresh from the monotonic clock, lights
 * the lamps or plays the applause for the seconds it passed, and then sets the clock text. Whether
 * Timer1 is enabled is the one test of a running speech, and the handlers, the function keys and
 * the clock correction all go by it. The count-down on Timer2 ends by clicking Start, and keys
 * reach the same buttons, so each action has one path.
 */
#include "TimerUnit_2_1/tform1.h"

#include "About/taboutbox.h"
#include "About/web_links.h"
#include "TimerUnit_2_1/main_window_controls.h"
#include "TimerUnit_2_1/range_tab_stop.h"
#include "TimerUnit_2_1/signal_schedule.h"
#include "TimerUnit_2_1/speech_ranges.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "keys/program_keys.h"
#include "platform/button_face.h"
#include "platform/clock.h"
#include "platform/design_dpi_style.h"
#include "platform/fonts.h"
#include "platform/png_picture.h"
#include "platform/trace.h"
#include "report/recording.h"
#include "report/tform2.h"
#include "signals/cue_player.h"
#include "signals/show_light.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMap>
#include <QScrollArea>
#include <QVBoxLayout>

TForm1* Form1 = nullptr;

// The order matters: the controls must exist before the tab order, the resizing, the event filters
// and the handlers refer to them, and the surface is made once all of these stand.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lecternlamp"));
    setWindowIcon(pngIcon(QStringLiteral(":/pictures/lecternlamp.png")));
    setFont(layoutFont(QString::fromLatin1(mainWindowFont.family), mainWindowFont.pixelHeight));
    setColor(buttonFaceColor());
    setAutoFillBackground(true);

    // The client area scrolls when the controls reach beyond it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    m_clientArea = new QWidget(content);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    m_clientArea->move(borderWidth, borderWidth);
    m_scroll->setWidget(content);
    content->setAutoFillBackground(false);
    layout->addWidget(m_scroll);

    createControls();
    setTabOrder();
    // Works on the buttons already in the group, so it must follow createControls, which fills it.
    keepTabStopOnCheckedButton(m_ranges);

    Timer1 = new PlatformTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A starting value only: FormCreate, called further down, switches the timer off and sets its
    // interval to 1000.
    Timer1->setInterval(250);
    Timer1->setEnabled(true);
    Timer2 = new PlatformTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    JvFormAutoSize1 = new FormAutoSize(this);
    JvFormAutoSize1->setObjectName(QStringLiteral("JvFormAutoSize1"));
    // m_controls and mainWindowControls run in parallel: index i is the same control in both.
    // Reordering one without the other would give controls the wrong flags.
    for (qsizetype i = 0; i < m_controls.size(); ++i) {
        if (!mainWindowControls[i].has(FillsParent))
            JvFormAutoSize1->addControl(m_controls[i], mainWindowControls[i].has(KeepsSize));
    }
    connect(JvFormAutoSize1, &FormAutoSize::relaidOut, this, &TForm1::fitClientArea);
    m_scroll->viewport()->installEventFilter(this);
    Panel2->installEventFilter(this);

    resize(designClientSize);
    fitClientArea();
    connectHandlers();
    m_surface = new TimerSurface(this);
    FormCreate();
    StartB->setFocus();
    // Laid out in pixels, the window keeps the style's 96-dpi sizes at any resolution too.
    DesignDpiStyle::applyTo(this);
    traceFirstPaint(this, QStringLiteral("main window painted"));
}

TForm1::~TForm1() {
    // The surface and the features that watch the window's controls through it go before the
    // controls do, while this is still the main window they belong to.
    delete m_surface;
    // Clears the global pointer only if it still points here, so destroying an older window leaves
    // a newer one's pointer alone.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls() {
    // The client area stands inside the window's border.
    m_controls = buildMainWindowControls(m_clientArea, designClientSize.width() - 2 * borderWidth);
    bindControls();

    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop); // the clock's digits

    // The ids are indexes into presetRanges, 0 to 8, and the manual range follows as 9.
    // selectedRangeMinutes and the F4 cycle rely on this numbering.
    m_ranges = new QButtonGroup(this);
    for (std::size_t i = 0; i < presetRanges.size(); ++i)
        m_ranges->addButton(m_clientArea->findChild<QRadioButton*>(QLatin1String(presetRanges[i].buttonName)),
                            int(i));
    m_ranges->addButton(buttonman, manualRangeId);

    for (qsizetype i = 0; i < m_controls.size(); ++i) {
        if (mainWindowControls[i].has(KeyBound))
            m_keyBound.append(m_controls[i]);
    }
    for (QWidget* control : std::as_const(m_keyBound))
        control->installEventFilter(this);
}

// The lookup needs both the object name and the type to match; otherwise member becomes null,
// which the assertion catches in builds that have assertions on.
template <class Control> void TForm1::bind(Control*& member, const char* name) {
    member = m_clientArea->findChild<Control*>(QLatin1String(name));
    Q_ASSERT(member);
}

void TForm1::bindControls() {
#define LECTERNLAMP_BIND_CONTROL(Type, name) bind(name, #name);
    LECTERNLAMP_MAIN_WINDOW_CONTROLS(LECTERNLAMP_BIND_CONTROL)
#undef LECTERNLAMP_BIND_CONTROL
}

void TForm1::setTabOrder() {
    // The map sorts by tab place, so the controls chain in that order whatever their order in the
    // table. A place of 0 or less keeps a control out of the chain, and of two controls with equal
    // places only the later one would stay in it.
    QMap<int, QWidget*> order;
    for (qsizetype i = 0; i < m_controls.size(); ++i) {
        if (mainWindowControls[i].tabPlace > 0)
            order.insert(mainWindowControls[i].tabPlace, m_controls[i]);
    }
    QWidget* previous = nullptr;
    for (QWidget* control : std::as_const(order)) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void TForm1::connectHandlers() {
    connect(StartB, &QPushButton::clicked, this, &TForm1::StartClick);
    connect(StopB, &QPushButton::clicked, this, &TForm1::StopBClick);
    connect(CDown, &QPushButton::clicked, this, &TForm1::CDownClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ColorButton, &QPushButton::clicked, this, &TForm1::ColorButtonClick);
    connect(Shape1, &Shape::contextPopup, this, &TForm1::Shape1ContextPopup);
    connect(Shape2, &Shape::contextPopup, this, &TForm1::Shape2ContextPopup);
    connect(Shape3, &Shape::contextPopup, this, &TForm1::Shape3ContextPopup);
    connect(Timer1, &PlatformTimer::tick, this, &TForm1::Timer1Timer);
    connect(Timer2, &PlatformTimer::tick, this, &TForm1::Timer2Timer);
}

void TForm1::FormCreate() {
    Timer1->setEnabled(false);
    Timer1->setInterval(1000);
    ProgressBar1->setBarColor(QColor(0, 0, 255));
}

QColor TForm1::color() const {
    return palette().color(QPalette::Window);
}

void TForm1::setColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void TForm1::setClockText(const QString& text) {
    // Setting the same text again emits nothing, so listeners hear of real changes only.
    if (text == Label1->text())
        return;
    Label1->setText(text);
    traceEvent(QStringLiteral("clock ") + text);
    emit clockTextChanged(text);
}

void TForm1::fitClientArea() {
    // The client area covers the viewport, and more where the controls reach beyond it.
    QRect used;
    for (QWidget* child : m_clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        used |= child->geometry();
    const QSize viewport = m_scroll->viewport()->size();
    // QRect::right() is the last pixel inside, hence the 1, and the border counts on both sides:
    // controls ending at pixel 897 need 897 + 1 + 4 = 902.
    const QSize needed(used.right() + 1 + 2 * borderWidth, used.bottom() + 1 + 2 * borderWidth);
    const QSize contentSize = needed.expandedTo(viewport);
    m_scroll->widget()->resize(contentSize);
    m_clientArea->resize(contentSize - QSize(2 * borderWidth, 2 * borderWidth));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && m_keyBound.contains(watched)) {
        // A bound control hands the command keys to the window and keeps them from going further:
        // the window sees each key once, whether it came to a control or to the window itself.
        // The window's command keys are F1 to F4 and the clicker's page keys that stand for F1 and F2.
        const int command = timerCommandKey(static_cast<QKeyEvent*>(event)->key());
        if (command) {
            event->accept();
            FormKeyDown(command);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && watched == m_scroll->viewport()) {
        // A page key a control left unhandled is a clicker's where its F key does nothing, never a
        // scroll of the window.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
            return true;
    } else if (event->type() == QEvent::Resize && watched == Panel2)
        Label1->setGeometry(Panel2->contentsRect()); // the clock always fills its panel
    else if (event->type() == QEvent::Resize && watched == m_scroll->viewport())
        fitClientArea();
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // The window's own binding counts only when no control of it has the focus; a key that a
    // control left unhandled passes through here on its way up and is no command.
    QWidget* focused = focusWidget();
    // With a control focused, eventFilter has already taken the command keys of the bound ones;
    // acting here as well would let one press of F1 both start and stop. A key that is no command
    // falls to the default case of FormKeyDown.
    if (!focused || focused == this)
        FormKeyDown(timerCommandKey(event->key()));
    QWidget::keyPressEvent(event);
}

QVector<QRadioButton*> TForm1::presetButtons() const {
    QVector<QRadioButton*> presets;
    // The cast holds because createControls registers only radio buttons under these ids.
    for (int id = 0; id < int(presetRanges.size()); ++id)
        presets.append(static_cast<QRadioButton*>(m_ranges->button(id)));
    return presets;
}

void TForm1::selectedRangeMinutes(int& minMinutes, int& maxMinutes) const {
    // With no button checked the id is -1 and neither branch runs: the arguments keep the caller's
    // values, zeros in StartClick.
    const int id = m_ranges->checkedId();
    if (id >= 0 && id < int(presetRanges.size())) {
        minMinutes = presetRanges[id].minMinutes;
        maxMinutes = presetRanges[id].maxMinutes;
    } else if (id == manualRangeId) {
        minMinutes = manSpinEditmin->value();
        maxMinutes = manSpinEditmax->value();
    }
}

void TForm1::StartClick() {
    Panel3->setEnabled(false);
    ShowLight(QString());
    int minMinutes = 0;
    int maxMinutes = 0;
    selectedRangeMinutes(minMinutes, maxMinutes);
    // The thresholds are fixed here for the whole speech; a range of 5 to 7 minutes gives green at
    // 300, yellow at 360 and red at 420 seconds.
    const Thresholds thresholds = thresholdsFor(minMinutes, maxMinutes);
    MidSecs = thresholds.midSecs;
    MinSecs = thresholds.minSecs;
    MaxSecs = thresholds.maxSecs;
    ProgressBar1->setVisible(true);
    ProgressBar1->setBarRange(0, MaxSecs);
    StartTime = Clock::current().localNow();
    // Elapsed time is measured from this monotonic reading, not from StartTime, so setting the
    // computer's clock during a speech does not disturb it.
    m_startMs = Clock::current().monotonicMs();
    // One below zero, so a threshold of 0 seconds still counts as newly reached on the first tick.
    m_previousElapsed = -1;
    m_elapsedShown = 0;
    m_correctionMs = 0;
    traceEvent(QStringLiteral("start"));
    Timer1->setEnabled(true);
}

void TForm1::Timer1Timer() {
    // Time comes from the clock and not from counting ticks, so late or lost ticks add no error.
    // Part seconds are cut off: 2999 ms shows as 2.
    const qint64 elapsedMs = qMax<qint64>(0, Clock::current().monotonicMs() - m_startMs);
    const int elapsedSecs = int(qMin<qint64>(elapsedMs / 1000, std::numeric_limits<int>::max()));
    ProgressBar1->setPosition(elapsedSecs);
    // The delay is read at every tick, so changing it during the speech still moves the applause:
    // a maximum of 420 and a delay of 10 give 430.
    const int applauseSecs = MaxSecs + PostSpinEdit->value();
    const QVector<ClockSignal> reached =
        signalsReached(m_previousElapsed, elapsedSecs, {MinSecs, MidSecs, MaxSecs}, applauseSecs);
    // Keeps the highest second reached. After a correction from 305 back to 295 it stays 305, so
    // passing 300 again does not repeat green.
    m_previousElapsed = qMax(m_previousElapsed, elapsedSecs);
    m_elapsedShown = elapsedSecs;
    // One tick can bring several signals: a jump from 290 to 425 with thresholds 300, 360 and 420
    // handles green, yellow and red in turn.
    for (ClockSignal signal : reached) {
        switch (signal) {
        case ClockSignal::Green:
            ShowLight(QStringLiteral("green"));
            break;
        case ClockSignal::Red:
            ShowLight(QStringLiteral("red"));
            break;
        case ClockSignal::Yellow:
            ShowLight(QStringLiteral("yellow"));
            break;
        case ClockSignal::Applause:
            if (PlaySounds->isChecked())
                playCue(QStringLiteral("applause"));
            break;
        }
    }
    // Comes after m_elapsedShown is set, so a listener to clockTextChanged that asks for the
    // elapsed seconds gets the new ones.
    setClockText(elapsedClockText(elapsedSecs));
}

void TForm1::correctClock(int seconds) {
    if (!Timer1->enabled() || seconds == 0)
        return;
    const qint64 now = Clock::current().monotonicMs();
    // A later start means less elapsed time, and the cap at now keeps it from going below zero.
    // With 5 seconds elapsed, a correction of -10 moves the start by 5 seconds only, and
    // m_correctionMs records those -5000 ms, not the -10000 asked for.
    const qint64 start = qMin(m_startMs - qint64(seconds) * 1000, now);
    m_correctionMs += m_startMs - start;
    m_startMs = start;
    traceEvent(QStringLiteral("clock corrected by %1 ms").arg(m_correctionMs));
    // The tick's rhythm stays; the corrected time shows now, with any signal it passed.
    Timer1Timer();
    emit clockCorrected(clockCorrectionSecs());
}

void TForm1::StopBClick() {
    traceEvent(QStringLiteral("stop"));
    Panel3->setEnabled(true);
    // Stop sets the idle look itself rather than through ShowLight: no cue starts or stops.
    Shape1->setLook(LampLook::Idle);
    Shape2->setLook(LampLook::Idle);
    Shape3->setLook(LampLook::Idle);
    // Must be tested before the timer is switched off below: the Stop that ends a speech leaves
    // its final time on the clock, and a further Stop resets it to 00 : 00.
    if (!Timer1->enabled())
        setClockText(QLatin1String(restingClockText));
    Timer1->setEnabled(false);
    ProgressBar1->setVisible(false);
    RecordSpeakerTime();
}

void TForm1::CDownClick() {
    if (Timer1->enabled())
        return;
    // One more than the first number shown, because Timer2Timer subtracts before it shows: eleven
    // ticks show 10 down to 0, and the twelfth starts the speech. Pressing the button again before
    // then begins over at 11.
    CountDownValue = 11;
    Timer2->setEnabled(true);
}

void TForm1::Timer2Timer() {
    if (CountDownValue < 1) {
        // Switched off before the click, so one count-down gives one Start.
        Timer2->setEnabled(false);
        StartB->click();
        return;
    }
    --CountDownValue;
    setClockText(QString::number(CountDownValue));
}

void TForm1::FormKeyDown(int key) {
    // F1 switches between Start and Stop; the other keys act only while the clock is stopped. F1
    // and F3 click the real buttons, so a disabled button ignores its key too.
    const bool running = Timer1->enabled();
    switch (key) {
    case Qt::Key_F1:
        if (running)
            StopB->click();
        else
            StartB->click();
        break;
    case Qt::Key_F2:
        if (!running)
            setClockText(QLatin1String(restingClockText));
        break;
    case Qt::Key_F3:
        if (!running)
            CDown->click();
        break;
    case Qt::Key_F4: {
        if (running)
            break;
        // Shortest to longest, then back to the shortest; the manual range lies outside the cycle.
        const int id = m_ranges->checkedId();
        const int presets = int(presetRanges.size());
        // The presets stand longest first, so a step to a longer range lowers the id: 8 (1 - 2
        // minutes) goes to 7 (2 - 3 minutes), and 0 (15 - 20 minutes) wraps to 8. With the manual
        // range or nothing checked, the key does nothing.
        if (id >= 0 && id < presets)
            m_ranges->button(id == 0 ? presets - 1 : id - 1)->setChecked(true);
        break;
    }
    default:
        break;
    }
}

void TForm1::ColorButtonClick() {
    QColorDialog dialog(m_chosenColor, this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling leaves both the window's colour and the remembered one as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_chosenColor = dialog.selectedColor();
    setColor(m_chosenColor);
}

void TForm1::Button1Click() {
    // The dialog is a global that may be null, and then the button does nothing.
    if (AboutBox)
        AboutBox->exec();
}

void TForm1::Button2Click() {
    if (Form2)
        Form2->exec();
}

void TForm1::BitBtn1Click() {
    openWebAddress(organisationWebAddress());
}

// The three lamp handlers let a lamp be tried by its context menu gesture while no speech runs;
// during one, only the ticks choose the light. Stop sets the lamps back to idle.
void TForm1::Shape1ContextPopup() {
    if (!Timer1->enabled())
        ShowLight(QStringLiteral("green"));
}

void TForm1::Shape2ContextPopup() {
    if (!Timer1->enabled())
        ShowLight(QStringLiteral("yellow"));
}

void TForm1::Shape3ContextPopup() {
    if (!Timer1->enabled())
        ShowLight(QStringLiteral("red"));
}
