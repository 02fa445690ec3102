#include "TimerUnit_2_1/tform1.h"

#include "About/taboutbox.h"
#include "About/web_links.h"
#include "TimerUnit_2_1/signal_schedule.h"
#include "TimerUnit_2_1/speech_ranges.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/trace.h"
#include "report/recording.h"
#include "report/tform2.h"
#include "signals/cue_player.h"
#include "signals/show_light.h"

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

TForm1* Form1 = nullptr;

namespace {
const QColor clBlack(0, 0, 0);
const QColor clNavy(0, 0, 128);
const QColor clYellow(255, 255, 0);
const QColor clGreen(0, 128, 0);
const QColor clLime(0, 255, 0);
const QColor clOlive(128, 128, 0);
const QColor clMaroon(128, 0, 0);
const QColor clRed(255, 0, 0);

QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Button);
}

// Places a new control by its layout name at its design place and size.
template <class Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QFrame* makePanel(QWidget* parent, const char* name, const QColor& background, int left, int top, int width,
                  int height) {
    auto* panel = place(new QFrame(parent), name, left, top, width, height);
    // One raised bevel, one pixel wide.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font, int left,
                  int top, int width, int height) {
    auto* label = place(new QLabel(caption, parent), name, left, top, width, height);
    label->setFont(font);
    return label;
}

QRadioButton* makeRange(QWidget* parent, const char* name, const QString& caption, int left, int top,
                        int width, int height) {
    auto* radio = place(new QRadioButton(caption, parent), name, left, top, width, height);
    radio->setFont(layoutFont(QStringLiteral("Tahoma"), 13));
    return radio;
}

SpinEdit* makeSpinEdit(QWidget* parent, const char* name, int maximum, int value, int left, int top) {
    auto* spin = place(new SpinEdit(parent), name, left, top, 41, 21);
    spin->setRange(0, maximum);
    spin->setValue(value);
    spin->setFocusPolicy(Qt::ClickFocus);
    return spin;
}

BitBtn* makeBitBtn(QWidget* parent, const char* name, const QString& caption, const char* picture,
                   int pictureSize, int left, int top) {
    auto* button = place(new BitBtn(caption, parent), name, left, top, 80, 49);
    if (picture) {
        button->setIcon(QIcon(QLatin1String(picture)));
        button->setIconSize(QSize(pictureSize, pictureSize));
    }
    return button;
}

QPushButton* makeSmallButton(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    auto* button = place(new QPushButton(caption, parent), name, left, top, 19, 17);
    button->setFont(layoutFont(QStringLiteral("Tahoma"), 11, true, true));
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}
} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lecternlamp"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/lecternlamp.png")));
    setFont(layoutFont(QStringLiteral("Tahoma"), 11));
    setColor(clBtnFace());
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

    Timer1 = new PlatformTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    Timer1->setEnabled(true);
    Timer2 = new PlatformTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    JvFormAutoSize1 = new FormAutoSize(this);
    JvFormAutoSize1->setObjectName(QStringLiteral("JvFormAutoSize1"));
    // The controls stand on the window or on a panel; what lies deeper is part of a control (a spin
    // edit's edit field). The clock label is aligned to its panel instead.
    for (QWidget* parent : {m_clientArea, static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                            static_cast<QWidget*>(Panel3)}) {
        for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control != Label1)
                JvFormAutoSize1->addControl(control, control == ColorButton || control == Button1 ||
                                                         control == Button2);
        }
    }
    connect(JvFormAutoSize1, &FormAutoSize::relaidOut, this, &TForm1::fitClientArea);
    m_scroll->viewport()->installEventFilter(this);
    Panel2->installEventFilter(this);

    resize(designClientSize);
    fitClientArea();
    connectHandlers();
    FormCreate();
    StartB->setFocus();
    traceFirstPaint(this, QStringLiteral("main window painted"));
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls() {
    QWidget* window = m_clientArea;
    const QFont arialHeading = layoutFont(QStringLiteral("Arial"), 13, true);

    Panel1 = makePanel(window, "Panel1", clBlack, 0, 0, 697, 313);
    Shape1 = place(new Lamp(QStringLiteral("Green"), clGreen, clLime, Panel1), "Shape1", 0, 48, 241, 217);
    Shape2 =
        place(new Lamp(QStringLiteral("Yellow"), clOlive, clYellow, Panel1), "Shape2", 228, 48, 241, 217);
    Shape3 = place(new Lamp(QStringLiteral("Red"), clMaroon, clRed, Panel1), "Shape3", 456, 48, 241, 217);

    Panel2 = makePanel(window, "Panel2", clNavy, 0, 320, 697, 177);
    Label1 = makeLabel(Panel2, "Label1", QStringLiteral("00 : 00"),
                       layoutFont(QStringLiteral("Arial Black"), 97), 1, 1, 695, 175);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::Window, clNavy);
        palette.setColor(QPalette::WindowText, clYellow);
        Label1->setPalette(palette);
        Label1->setAutoFillBackground(true);
    }
    ProgressBar1 = place(new ProgressBar(Panel2), "ProgressBar1", 1, 152, 696, 26);
    ProgressBar1->hide();

    Panel3 = makePanel(window, "Panel3", clBtnFace(), 713, 0, 176, 377);
    Label2 = makeLabel(Panel3, "Label2", QStringLiteral("Speeches"), arialHeading, 24, 8, 62, 16);
    ColorButton = makeSmallButton(Panel3, "ColorButton", QStringLiteral("c"), 128, 8);
    Button1 = makeSmallButton(Panel3, "Button1", QStringLiteral("?"), 152, 8);
    button1520 = makeRange(Panel3, "button1520", QStringLiteral("15 - 20 minutes"), 32, 32, 113, 17);
    button1215 = makeRange(Panel3, "button1215", QStringLiteral("12 - 15 minutes"), 32, 48, 113, 17);
    button1012 = makeRange(Panel3, "button1012", QStringLiteral("10 - 12 minutes"), 32, 64, 113, 17);
    button0810 = makeRange(Panel3, "button0810", QStringLiteral("08 - 10 minutes"), 32, 80, 113, 17);
    button0608 = makeRange(Panel3, "button0608", QStringLiteral("06 - 08 minutes"), 32, 96, 113, 17);
    button0507 = makeRange(Panel3, "button0507", QStringLiteral("05 - 07 minutes"), 32, 112, 113, 17);
    button0406 = makeRange(Panel3, "button0406", QStringLiteral("04 - 06 minutes"), 32, 128, 113, 17);
    button0406->setChecked(true);
    Label3 = makeLabel(Panel3, "Label3", QStringLiteral("Evaluation"), arialHeading, 24, 150, 67, 16);
    button0203 = makeRange(Panel3, "button0203", QStringLiteral("02 - 03 minutes"), 32, 171, 113, 17);
    Label4 = makeLabel(Panel3, "Label4", QStringLiteral("Table Topics"), arialHeading, 24, 194, 81, 16);
    button0102 = makeRange(Panel3, "button0102", QStringLiteral("01 - 02 minutes"), 32, 216, 113, 17);
    Label5 = makeLabel(Panel3, "Label5", QStringLiteral("Manual"), arialHeading, 24, 240, 47, 16);
    Label6 = makeLabel(Panel3, "Label6", QStringLiteral("Min"), font(), 56, 256, 16, 13);
    Label7 = makeLabel(Panel3, "Label7", QStringLiteral("Max"), font(), 104, 256, 20, 13);
    manSpinEditmin = makeSpinEdit(Panel3, "manSpinEditmin", 60, 0, 56, 272);
    manSpinEditmax = makeSpinEdit(Panel3, "manSpinEditmax", 120, 0, 104, 272);
    Label6->setBuddy(manSpinEditmin);
    Label7->setBuddy(manSpinEditmax);
    buttonman = place(new QRadioButton(Panel3), "buttonman", 32, 273, 17, 17);
    buttonman->setAccessibleName(QStringLiteral("Manual"));
    Shape4 = place(new Shape(Shape::Kind::Rectangle, Panel3), "Shape4", 8, 304, 153, 1);
    Shape4->setAccessibleName(QStringLiteral("Rule"));
    PlaySounds = place(new WrapCheckBox(QStringLiteral("Play Sounds"), Panel3), "PlaySounds", 8, 313, 73, 25);
    PlaySounds->setChecked(true);
    PlaySounds->setFocusPolicy(Qt::ClickFocus);
    Label8 = makeLabel(Panel3, "Label8", QStringLiteral("PMA"), font(), 96, 317, 21, 13);
    PostSpinEdit = makeSpinEdit(Panel3, "PostSpinEdit", 60, 15, 120, 316);
    Label8->setBuddy(PostSpinEdit);
    Button2 = place(new QPushButton(QStringLiteral("T-Report"), Panel3), "Button2", 96, 344, 65, 25);
    Recordtimes = place(new QCheckBox(QStringLiteral("Record Times"), Panel3), "Recordtimes", 8, 346, 89, 17);

    StartB = makeBitBtn(window, "StartB", QStringLiteral("Start"), ":/pictures/start.png", 16, 713, 385);
    StopB = makeBitBtn(window, "StopB", QStringLiteral("Stop"), ":/pictures/stop.png", 16, 714, 448);
    CDown = makeBitBtn(window, "CDown", QStringLiteral("CntDown"), ":/pictures/cdown.png", 17, 809, 385);
    BitBtn1 =
        makeBitBtn(window, "BitBtn1", QStringLiteral("Podiumcrafts International"), nullptr, 0, 809, 448);
    BitBtn1->setFont(layoutFont(QStringLiteral("Comic Sans MS"), 11));
    BitBtn1->setWordWrap(true);

    m_keyBound = {StartB,     StopB,      button1520, button1215,  button1012,
                  button0810, button0608, button0507, button0406,  button0203,
                  button0102, buttonman,  PlaySounds, Recordtimes, Button2};
    for (QWidget* control : std::as_const(m_keyBound))
        control->installEventFilter(this);
}

void TForm1::setTabOrder() {
    const QList<QWidget*> order = {StartB,     StopB,        PlaySounds,  button1520,     button1215,
                                   button1012, button0810,   button0608,  button0507,     button0406,
                                   button0203, button0102,   buttonman,   manSpinEditmin, manSpinEditmax,
                                   Button1,    PostSpinEdit, ColorButton, Recordtimes,    Button2,
                                   CDown,      BitBtn1};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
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
    if (text == Label1->text())
        return;
    Label1->setText(text);
    traceEvent(QStringLiteral("clock ") + text);
}

void TForm1::fitClientArea() {
    // The client area covers the viewport, and more where the controls reach beyond it.
    QRect used;
    for (QWidget* child : m_clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        used |= child->geometry();
    const QSize viewport = m_scroll->viewport()->size();
    const QSize needed(used.right() + 1 + 2 * borderWidth, used.bottom() + 1 + 2 * borderWidth);
    const QSize contentSize = needed.expandedTo(viewport);
    m_scroll->widget()->resize(contentSize);
    m_clientArea->resize(contentSize - QSize(2 * borderWidth, 2 * borderWidth));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && m_keyBound.contains(watched)) {
        // Remember the key so that it is not taken a second time if it passes on to the window.
        m_keyTakenByControl = static_cast<QKeyEvent*>(event);
        FormKeyDown(m_keyTakenByControl->key());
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
    const bool takenByControl = event == m_keyTakenByControl;
    m_keyTakenByControl = nullptr;
    if (!takenByControl && (!focused || focused == this))
        FormKeyDown(event->key());
    QWidget::keyPressEvent(event);
}

QVector<QRadioButton*> TForm1::presetButtons() const {
    return {button1520, button1215, button1012, button0810, button0608,
            button0507, button0406, button0203, button0102};
}

void TForm1::selectedRangeMinutes(int& minMinutes, int& maxMinutes) const {
    const QVector<QRadioButton*> presets = presetButtons();
    for (qsizetype i = 0; i < presets.size(); ++i) {
        if (presets[i]->isChecked()) {
            minMinutes = presetRanges[i].minMinutes;
            maxMinutes = presetRanges[i].maxMinutes;
        }
    }
    if (buttonman->isChecked()) {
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
    const Thresholds thresholds = thresholdsFor(minMinutes, maxMinutes);
    MidSecs = thresholds.midSecs;
    MinSecs = thresholds.minSecs;
    MaxSecs = thresholds.maxSecs;
    ProgressBar1->setVisible(true);
    ProgressBar1->setBarRange(0, MaxSecs);
    StartTime = Clock::current().localNow();
    m_startMs = Clock::current().monotonicMs();
    m_previousElapsed = -1;
    traceEvent(QStringLiteral("start"));
    Timer1->setEnabled(true);
}

void TForm1::Timer1Timer() {
    const qint64 elapsedMs = qMax<qint64>(0, Clock::current().monotonicMs() - m_startMs);
    const int elapsedSecs = int(qMin<qint64>(elapsedMs / 1000, std::numeric_limits<int>::max()));
    ProgressBar1->setPosition(elapsedSecs);
    const int applauseSecs = MaxSecs + PostSpinEdit->value();
    const QVector<ClockSignal> reached =
        signalsReached(m_previousElapsed, elapsedSecs, {MinSecs, MidSecs, MaxSecs}, applauseSecs);
    m_previousElapsed = elapsedSecs;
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
    setClockText(::clockText(elapsedSecs));
}

void TForm1::StopBClick() {
    Panel3->setEnabled(true);
    // Stop sets the idle look itself rather than through ShowLight: no cue starts or stops.
    Shape1->setLook(LampLook::Idle);
    Shape2->setLook(LampLook::Idle);
    Shape3->setLook(LampLook::Idle);
    if (!Timer1->enabled())
        setClockText(QStringLiteral("00 : 00"));
    Timer1->setEnabled(false);
    ProgressBar1->setVisible(false);
    RecordSpeakerTime();
}

void TForm1::CDownClick() {
    if (Timer1->enabled())
        return;
    CountDownValue = 11;
    Timer2->setEnabled(true);
}

void TForm1::Timer2Timer() {
    if (CountDownValue < 1) {
        Timer2->setEnabled(false);
        StartB->click();
        return;
    }
    --CountDownValue;
    setClockText(QString::number(CountDownValue));
}

void TForm1::FormKeyDown(int key) {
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
            setClockText(QStringLiteral("00 : 00"));
        break;
    case Qt::Key_F3:
        if (!running)
            CDown->click();
        break;
    case Qt::Key_F4: {
        if (running)
            break;
        // Shortest to longest, then back to the shortest; the manual range lies outside the cycle.
        const QVector<QRadioButton*> presets = presetButtons();
        for (qsizetype i = 0; i < presets.size(); ++i) {
            if (presets[i]->isChecked()) {
                presets[i == 0 ? presets.size() - 1 : i - 1]->setChecked(true);
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

void TForm1::ColorButtonClick() {
    QColorDialog dialog(m_chosenColor, this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_chosenColor = dialog.selectedColor();
    setColor(m_chosenColor);
}

void TForm1::Button1Click() {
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
