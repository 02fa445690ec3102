#include "TimerUnit_2_1/main_window_controls.h"

#include "platform/bit_btn.h"
#include "platform/button_face.h"
#include "platform/fonts.h"
#include "platform/png_picture.h"
#include "platform/progress_bar.h"
#include "platform/reading_direction.h"
#include "platform/shape.h"
#include "platform/spin_edit.h"
#include "signals/lamp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace {
constexpr LayoutFontSpec arialHeading{"Arial", 13, true};
constexpr LayoutFontSpec rangeFont{"Tahoma", 13};
constexpr LayoutFontSpec letterFont{"Tahoma", 11, true, true};

using Kind = ControlKind;

// A preset's radio button: name and caption come from the range table.
constexpr ControlRow preset(std::size_t index, int top, int tabPlace, unsigned flags = 0) {
    return {presetRanges[index].buttonName,
            ControlKind::RangeButton,
            "Panel3",
            {32, top, 113, 17},
            presetRanges[index].caption,
            rangeFont,
            KeyBound | flags,
            tabPlace};
}

// clang-format off
const auto mainWindowControlTable = std::to_array<ControlRow>({
    {"Panel1", Kind::Panel, nullptr, {0, 0, 697, 313}, nullptr, {}, 0, 0, {.colour = qRgb(0, 0, 0)}},
    {"Shape1", Kind::Lamp, "Panel1", {0, 48, 241, 217}, "Green", {}, 0, 0,
     {.colour = qRgb(0, 128, 0), .brightColour = qRgb(0, 255, 0)}},
    {"Shape2", Kind::Lamp, "Panel1", {228, 48, 241, 217}, "Yellow", {}, 0, 0,
     {.colour = qRgb(128, 128, 0), .brightColour = qRgb(255, 255, 0)}},
    {"Shape3", Kind::Lamp, "Panel1", {456, 48, 241, 217}, "Red", {}, 0, 0,
     {.colour = qRgb(128, 0, 0), .brightColour = qRgb(255, 0, 0)}},
    {"Panel2", Kind::Panel, nullptr, {0, 320, 697, 177}, nullptr, {}, 0, 0, {.colour = qRgb(0, 0, 128)}},
    {"Label1", Kind::Label, "Panel2", {1, 1, 695, 175}, restingClockText, {"Arial Black", 97}, FillsParent, 0,
     {.colour = qRgb(0, 0, 128), .brightColour = qRgb(255, 255, 0)}},
    {"ProgressBar1", Kind::ProgressBar, "Panel2", {1, 152, 696, 26}, nullptr, {}, Hidden, 0},
    {"Panel3", Kind::Panel, nullptr, {713, 0, 176, 377}, nullptr, {}, 0, 0},
    {"Label2", Kind::Label, "Panel3", {24, 8, 62, 16},
     //: The main window's controls keep their size in every language: keep each caption about as
     //: short as the English. This heading is over the ranges of the prepared speeches.
     QT_TRANSLATE_NOOP("MainWindow", "Speeches"), arialHeading, FitsText, 0},
    {"ColorButton", Kind::SmallButton, "Panel3", {128, 8, 19, 17},
     //: The one-letter button that changes the window's colours: the first letter of "colour".
     QT_TRANSLATE_NOOP("MainWindow", "c"), letterFont, KeepsSize | ClickFocus, 18},
    {"Button1", Kind::SmallButton, "Panel3", {152, 8, 19, 17}, "?", letterFont,
     KeepsSize | ClickFocus, 16},
    preset(0, 32, 4),
    preset(1, 48, 5),
    preset(2, 64, 6),
    preset(3, 80, 7),
    preset(4, 96, 8),
    preset(5, 112, 9),
    preset(6, 128, 10, Checked),
    {"Label3", Kind::Label, "Panel3", {24, 150, 67, 16}, QT_TRANSLATE_NOOP("MainWindow", "Evaluation"),
     arialHeading, FitsText, 0},
    preset(7, 171, 11),
    {"Label4", Kind::Label, "Panel3", {24, 194, 81, 16},
     //: The heading of the range for the short improvised speeches on a topic given at the meeting.
     QT_TRANSLATE_NOOP("MainWindow", "Table Topics"), arialHeading, FitsText, 0},
    preset(8, 216, 12),
    {"Label5", Kind::Label, "Panel3", {24, 240, 47, 16}, QT_TRANSLATE_NOOP("MainWindow", "Manual"),
     arialHeading, FitsText, 0},
    {"Label6", Kind::Label, "Panel3", {56, 256, 16, 13},
     //: Above the field of the manual range's minimum, in minutes.
     QT_TRANSLATE_NOOP("MainWindow", "Min"), mainWindowFont, FitsText, 0, {.buddy = "manSpinEditmin"}},
    {"Label7", Kind::Label, "Panel3", {104, 256, 20, 13},
     //: Above the field of the manual range's maximum, in minutes.
     QT_TRANSLATE_NOOP("MainWindow", "Max"), mainWindowFont, FitsText, 0, {.buddy = "manSpinEditmax"}},
    {"manSpinEditmin", Kind::SpinEdit, "Panel3", {56, 272, 41, 21}, nullptr, {}, ClickFocus, 14,
     {.maximum = manualMinimumLimit, .value = 0}},
    {"manSpinEditmax", Kind::SpinEdit, "Panel3", {104, 272, 41, 21}, nullptr, {}, ClickFocus, 15,
     {.maximum = manualMaximumLimit, .value = 0}},
    {manualRangeName, Kind::RangeButton, "Panel3", {32, 273, 17, 17}, nullptr, {}, KeyBound, 13,
     {.accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Manual")}},
    {"Shape4", Kind::Rule, "Panel3", {8, 304, 153, 1}, nullptr, {}, 0, 0,
     {.accessibleName =
          //: What a screen reader calls the line that divides the range panel from the settings below it.
          QT_TRANSLATE_NOOP("MainWindow", "Rule")}},
    {"PlaySounds", Kind::WrapCheckBox, "Panel3", {8, 313, 73, 25},
     //: May take two lines.
     QT_TRANSLATE_NOOP("MainWindow", "Play Sounds"), {}, KeyBound | ClickFocus | Checked, 3},
    {"Label8", Kind::Label, "Panel3", {96, 317, 21, 13},
     //: Post Maximum Applause: the seconds after the maximum at which the applause sounds.
     QT_TRANSLATE_NOOP("MainWindow", "PMA"), mainWindowFont, FitsText, 0, {.buddy = "PostSpinEdit"}},
    {"PostSpinEdit", Kind::SpinEdit, "Panel3", {120, 316, 41, 21}, nullptr, {}, ClickFocus, 17,
     {.maximum = 60, .value = 15}},
    {"Button2", Kind::PushButton, "Panel3", {96, 344, 65, 25},
     //: Opens the timer report.
     QT_TRANSLATE_NOOP("MainWindow", "T-Report"), {}, KeyBound | KeepsSize, 20},
    {"Recordtimes", Kind::CheckBox, "Panel3", {8, 346, 89, 17},
     //: When checked, Stop asks for the speaker's name and adds the time to the report.
     QT_TRANSLATE_NOOP("MainWindow", "Record Times"), {}, KeyBound, 19},
    {"StartB", Kind::BitBtn, nullptr, {713, 385, 80, 49}, QT_TRANSLATE_NOOP("MainWindow", "Start"), {}, KeyBound, 1,
     {.picture = ":/pictures/start.png", .pictureSize = 16}},
    {"StopB", Kind::BitBtn, nullptr, {714, 448, 80, 49}, QT_TRANSLATE_NOOP("MainWindow", "Stop"), {}, KeyBound, 2,
     {.picture = ":/pictures/stop.png", .pictureSize = 16}},
    {"CDown", Kind::BitBtn, nullptr, {809, 385, 80, 49},
     //: Count down: starts a count-down of ten seconds.
     QT_TRANSLATE_NOOP("MainWindow", "CntDown"), {}, 0, 21,
     {.picture = ":/pictures/cdown.png", .pictureSize = 17}},
    // The organisation's name, as it is written everywhere: not translated.
    {"BitBtn1", Kind::BitBtn, nullptr, {809, 448, 80, 49}, "Podiumcrafts International",
     {"Comic Sans MS", 11}, WordWrap, 22},
});
// clang-format on
} // namespace

const std::span<const ControlRow> mainWindowControls = mainWindowControlTable;

namespace {
QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

QFrame* makePanel(const ControlRow& row, QWidget* parent) {
    auto* panel = new QFrame(parent);
    // One raised bevel, one pixel wide.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // A panel without a colour of its own keeps the button face when the window's colour changes.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window,
                     row.details.colour ? QColor::fromRgb(*row.details.colour) : buttonFaceColor());
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// A caption or a name of the table in the reader's language; the table marks the texts to translate.
QString translated(const char* source) {
    return source ? QCoreApplication::translate("MainWindow", source) : QString();
}

QWidget* makeControl(const ControlRow& row, QWidget* parent) {
    const QString caption = translated(row.caption);
    switch (row.kind) {
    case ControlKind::Panel:
        return makePanel(row, parent);
    case ControlKind::Lamp:
        // The lamp names itself from its colour's word (see Lamp), not from a translated caption.
        return new Lamp(text(row.caption), QColor::fromRgb(*row.details.colour),
                        QColor::fromRgb(*row.details.brightColour), parent);
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        if (row.details.colour) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, QColor::fromRgb(*row.details.colour));
            palette.setColor(QPalette::WindowText, QColor::fromRgb(*row.details.brightColour));
            label->setPalette(palette);
            label->setAutoFillBackground(true);
        }
        return label;
    }
    case ControlKind::ProgressBar:
        return new ProgressBar(parent);
    case ControlKind::SmallButton:
    case ControlKind::PushButton:
        return new QPushButton(caption, parent);
    case ControlKind::RangeButton:
        return new QRadioButton(caption, parent);
    case ControlKind::SpinEdit: {
        auto* spin = new SpinEdit(parent);
        spin->setRange(0, row.details.maximum);
        spin->setValue(row.details.value);
        return spin;
    }
    case ControlKind::Rule:
        return new Shape(Shape::Kind::Rectangle, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::WrapCheckBox:
        return new WrapCheckBox(caption, parent);
    case ControlKind::BitBtn: {
        auto* button = new BitBtn(caption, parent);
        if (row.details.picture) {
            button->setIcon(pngIcon(text(row.details.picture)));
            button->setIconSize(QSize(row.details.pictureSize, row.details.pictureSize));
        }
        if (row.has(WordWrap))
            button->setWordWrap(true);
        return button;
    }
    }
    Q_UNREACHABLE();
}
} // namespace

QVector<QWidget*> buildMainWindowControls(QWidget* clientArea, int clientWidth) {
    QVector<QWidget*> built;
    QHash<QString, QWidget*> byName;
    for (const ControlRow& row : mainWindowControls) {
        QWidget* parent = row.parent ? byName.value(text(row.parent)) : clientArea;
        Q_ASSERT(parent); // a panel comes before what stands on it
        QWidget* control = makeControl(row, parent);
        control->setObjectName(text(row.name));
        const int parentWidth = row.parent ? parent->width() : clientWidth;
        control->setGeometry(row.kind == ControlKind::Lamp ? row.place
                                                           : placeInReadingDirection(row.place, parentWidth));
        if (row.font.family)
            control->setFont(
                layoutFont(text(row.font.family), row.font.pixelHeight, row.font.bold, row.font.underline));
        if (row.has(FitsText) && translated(row.caption) != text(row.caption)) {
            // A translated caption takes the room its letters need, and no less than designed;
            // the English one keeps the designed size.
            fitLabelToText(static_cast<QLabel*>(control), row.place.width());
        }
        if (row.details.accessibleName)
            control->setAccessibleName(translated(row.details.accessibleName));
        if (row.has(ClickFocus))
            control->setFocusPolicy(Qt::ClickFocus);
        if (row.has(Checked))
            static_cast<QAbstractButton*>(control)->setChecked(true);
        if (row.has(Hidden))
            control->hide();
        built.append(control);
        byName.insert(control->objectName(), control);
    }
    // A buddy may come after its label.
    for (const ControlRow& row : mainWindowControls) {
        if (row.details.buddy)
            static_cast<QLabel*>(byName.value(text(row.name)))
                ->setBuddy(byName.value(text(row.details.buddy)));
    }
    return built;
}
