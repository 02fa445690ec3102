// Every caption of every language fits its control: the main window, the about window and the
// report window keep their fixed places in every language, so a translated caption must be drawn
// whole where the English one is, neither clipped nor running past its control; the agenda, the
// name prompt and the lectern page's window are laid out to their captions, which must then fit
// too. No caption marks its access key inside a word whose letters join (Arabic), where the
// underline would part them. Measured with the
// font metrics of the controls' own fonts (and the fall-back fonts the text shapes with), as the
// style lays the captions out; run at the screen's dots per inch that CTest gives (96 and 144).
// The English captions are the design: drawn in the look-alike of Tahoma, a few overhang their
// controls by a pixel of a letter's edge, and a translation may take as much room as they do.

#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "app/translations.h"
#include "lectern_page/lectern_page_window.h"
#include "platform/bit_btn.h"
#include "report/input_query.h"
#include "support/program_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
// The room the style leaves a button's caption in, and the caption's font.
QRect captionArea(const QAbstractButton* button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()->subElementRect(element, &option, button);
}

// The caption as it is drawn: an ampersand marks the key and takes no room of its own.
QString drawnText(const QString& caption) {
    QString text = caption;
    text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    return text;
}

// A caption that needs more room than its control gives it: pixels needed across or down.
struct Misfit {
    QString text;
    QString what; // "wide", "high"…
    int needed = 0;
    int available = 0;
    bool fits() const { return text.isNull(); }
};

Misfit misfit(const QWidget*, const QString& text, const QString& what, int needed, int available) {
    return {text, what, needed, available};
}

// What does not fit of one caption drawn on one line in room, placed there by alignment as the
// label or the style places it (from the right under a right-to-left language); empty when it
// fits. The ink of the letters must stand inside bounds across (where the control cuts it off, or
// a button's bevel begins) and inside the control down: blank space beside the letters, and a
// fall-back font's taller line, may be cut off.
Misfit oneLineMisfit(const QWidget* control, const QString& text, const QRect& room, Qt::Alignment alignment,
                     const QRect& bounds) {
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(control->font());
    const int advance = metrics.horizontalAdvance(text);
    QRect ink = metrics.tightBoundingRect(text);
    // A layout gives a caption the room of its advance, as Qt measures a control's size: the
    // antialiased edge of a last letter past it is the font's, and the test's measure is the advance.
    if (control->parentWidget() && control->parentWidget()->layout())
        ink.setLeft(0), ink.setRight(advance - 1);
    const Qt::Alignment across = QStyle::visualAlignment(control->layoutDirection(), alignment);
    int x = room.left();
    if (across & Qt::AlignRight)
        x = room.right() + 1 - advance;
    else if (across & Qt::AlignHCenter)
        x = room.left() + (room.width() - advance) / 2;
    if (x + ink.left() < bounds.left() || x + ink.right() > bounds.right())
        return misfit(control, text, u"wide"_s, std::max(advance, ink.right() + 1) - std::min(0, ink.left()),
                      bounds.width());
    // The line the text is laid out on, with the fonts its letters take.
    QTextLayout layout(text, control->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    qreal lineTop = room.top() + (room.height() - line.height()) / 2;
    if (alignment & Qt::AlignTop)
        lineTop = room.top();
    else if (alignment & Qt::AlignBottom)
        lineTop = room.bottom() + 1 - line.height();
    const int baseline = qFloor(lineTop + line.ascent());
    if (baseline + ink.top() < 0 || baseline + ink.bottom() >= control->height())
        return misfit(control, text, u"high"_s, ink.height(), control->height());
    return {};
}

// What does not fit of a caption that may break onto further lines in room; empty when it fits.
Misfit wrappedMisfit(const QWidget* control, const QString& text, const QRect& room) {
    const QFontMetrics metrics(control->font());
    const QRect drawn = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    if (drawn.width() > room.width())
        return misfit(control, text, u"wide (its longest word)"_s, drawn.width(), room.width());
    if (drawn.height() > control->height())
        return misfit(control, text, u"high on its lines"_s, drawn.height(), control->height());
    return {};
}

// Whether caption marks its access key on a letter of a script whose letters join (Arabic): the
// underline parts the word's letters, each drawn alone, and the word no longer reads (nor fits).
bool keyInsideJoinedWord(const QString& caption) {
    const auto joins = [](QChar c) {
        return c.joiningType() == QChar::Joining_Dual || c.joiningType() == QChar::Joining_Right ||
               c.joiningType() == QChar::Joining_Causing;
    };
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            ++i; // a drawn ampersand
            continue;
        }
        if (joins(caption.at(i + 1)) || (i > 0 && joins(caption.at(i - 1))))
            return true;
    }
    return false;
}

// The text a control marks its access key in, or none.
QString keyedCaption(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
        return label->text();
    return {};
}

// What does not fit of control's caption; empty when it fits or the control shows no caption.
Misfit captionMisfit(const QWidget* control) {
    if (const QString keyed = keyedCaption(control); keyInsideJoinedWord(keyed))
        return misfit(control, keyed, u"with its key inside a word"_s, 1, 0);
    if (const auto* box = qobject_cast<const WrapCheckBox*>(control))
        return wrappedMisfit(control, drawnText(box->text()), captionArea(box, QStyle::SE_CheckBoxContents));
    const Qt::Alignment besideIndicator = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return oneLineMisfit(control, drawnText(box->text()), captionArea(box, QStyle::SE_CheckBoxContents),
                             besideIndicator, box->rect());
    if (const auto* radio = qobject_cast<const QRadioButton*>(control))
        return oneLineMisfit(control, drawnText(radio->text()),
                             captionArea(radio, QStyle::SE_RadioButtonContents), besideIndicator,
                             radio->rect());
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QString text = drawnText(button->text());
        QRect room = captionArea(button, QStyle::SE_PushButtonContents);
        if (const auto* bitBtn = qobject_cast<const BitBtn*>(control); bitBtn && bitBtn->wordWrap())
            return wrappedMisfit(control, text, room.adjusted(2, 0, -2, 0));
        // The picture stands before the caption, four pixels apart, the two centred together as
        // the style draws them: the caption is centred in the room the picture leaves.
        if (!button->icon().isNull()) {
            const int picture = button->iconSize().width() + 4;
            room = button->layoutDirection() == Qt::LeftToRight ? room.adjusted(picture, 0, 0, 0)
                                                                : room.adjusted(0, 0, -picture, 0);
        }
        return oneLineMisfit(control, text, room, Qt::AlignCenter,
                             captionArea(button, QStyle::SE_PushButtonContents));
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        // A label that gives its key to a buddy draws no ampersand.
        const QString text = label->buddy() ? drawnText(label->text()) : label->text();
        return label->wordWrap()
                   ? wrappedMisfit(control, text, label->contentsRect())
                   : oneLineMisfit(control, text, label->contentsRect(), label->alignment(), label->rect());
    }
    return {};
}

// The captions of window that do not fit, by the control's name, and the controls that stand out
// of their panels or on another captioned control (described).
struct WindowFit {
    QHash<QString, Misfit> captions;
    QHash<QString, QString> places; // "A runs into B": the places of A and B
};

// A control's name, or for one a layout places unnamed, its kind and its place among its
// parent's children, the same in every language.
QString nameOf(const QWidget* control) {
    if (!control->objectName().isEmpty())
        return control->objectName();
    const QObject* parent = control->parent();
    return u"%1 %2"_s.arg(QString::fromLatin1(control->metaObject()->className()))
        .arg(parent ? parent->children().indexOf(const_cast<QWidget*>(control)) : 0);
}

QString describe(const QWidget* control) {
    const QRect place = control->geometry();
    return u"%1 (%2,%3 %4×%5)"_s.arg(nameOf(control))
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

WindowFit measure(QWidget* window) {
    WindowFit fit;
    window->ensurePolished();
    QList<QWidget*> captioned;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window ||
            !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)))
            continue;
        control->ensurePolished();
        captioned << control;
        if (const Misfit misfit = captionMisfit(control); !misfit.fits())
            fit.captions.insert(nameOf(control), misfit);
        const QWidget* parent = control->parentWidget();
        if (!parent->rect().contains(control->geometry()))
            fit.places.insert(nameOf(control) + u" stands out of "_s + nameOf(parent),
                              describe(control) + u" in "_s + describe(parent));
    }
    for (const QWidget* control : std::as_const(captioned)) {
        for (const QWidget* other :
             control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != control && other->isVisibleTo(window) && control->isVisibleTo(window) &&
                control->geometry().intersects(other->geometry()) &&
                !other->geometry().contains(control->geometry()))
                fit.places.insert(nameOf(control) + u" runs into "_s + nameOf(other),
                                  describe(control) + u", "_s + describe(other));
        }
    }
    return fit;
}

// The program's windows: the main window, the about and report windows at their fixed places; the
// agenda, the name prompt and the lectern page's window as their layouts size them, shown.
QList<QWidget*> programWindows(ProgramFixture& fixture) {
    TForm1& form = fixture.form();
    auto* agenda = form.findChild<AgendaSwitch*>();
    agenda->open();
    auto* prompt = new InputQueryDialog(QCoreApplication::translate("NamePrompt", "Record Time"),
                                        QCoreApplication::translate("NamePrompt", "Enter Spearker's Name"),
                                        u"Alexandra Montgomery-Smith"_s, &form);
    prompt->show();
    auto* lectern = new LecternPageWindow(&form);
    lectern->show();
    return {&form, AboutBox, Form2, agenda->window(), prompt, lectern};
}
} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();

private:
    QList<QTranslator*> m_installed;
    QHash<QString, Misfit> m_english; // "window/control": what the design's own captions need
    QSet<QString> m_englishPlaces;    // "window/A runs into B": where the design's controls touch
};

void TestCaptionFit::initTestCase() {
    m_installed = installTranslations({u"en"_s});
    ProgramFixture fixture;
    for (QWidget* window : programWindows(fixture)) {
        const WindowFit fit = measure(window);
        for (auto misfit = fit.captions.cbegin(); misfit != fit.captions.cend(); ++misfit)
            m_english.insert(window->objectName() + u'/' + misfit.key(), misfit.value());
        for (const QString& place : fit.places.keys())
            m_englishPlaces.insert(window->objectName() + u'/' + place);
    }
    cleanup();
}

void TestCaptionFit::cleanup() {
    for (QTranslator* translator : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
}

void TestCaptionFit::captionsFitTheirControls_data() {
    QTest::addColumn<QString>("language");
    // Every language the program carries a catalogue of, English's counting forms aside.
    const QStringList catalogues = QDir(u":/i18n"_s).entryList({u"lecternlamp_*.qm"_s});
    QVERIFY(catalogues.size() >= 8);
    for (const QString& catalogue : catalogues) {
        const QString language = catalogue.sliced(12).chopped(3);
        if (language != u"en")
            QTest::newRow(qPrintable(language)) << language;
    }
}

void TestCaptionFit::captionsFitTheirControls() {
    QFETCH(QString, language);
    m_installed = installTranslations({language});
    QVERIFY2(m_installed.size() >= 2, "the language has no catalogue"); // English's counts and its own
    ProgramFixture fixture;
    const int dpi = fixture.form().logicalDpiY();
    QStringList found;
    for (QWidget* window : programWindows(fixture)) {
        const WindowFit fit = measure(window);
        for (auto misfit = fit.captions.cbegin(); misfit != fit.captions.cend(); ++misfit) {
            const Misfit english = m_english.value(window->objectName() + u'/' + misfit.key());
            const Misfit& translated = misfit.value();
            if (english.fits() && translated.available == 0)
                found << u"%1's %2 \"%3\" marks its key inside a word: put it after the word, \"(&X)\""_s.arg(
                    window->objectName(), misfit.key(), translated.text);
            else if (english.fits() || english.what != translated.what || english.needed < translated.needed)
                found << u"%1's %2 \"%3\": the text is %4 px %5, the control has %6 px"_s.arg(
                    window->objectName(), misfit.key(), translated.text, QString::number(translated.needed),
                    translated.what, QString::number(translated.available));
        }
        for (auto place = fit.places.cbegin(); place != fit.places.cend(); ++place) {
            if (!m_englishPlaces.contains(window->objectName() + u'/' + place.key()))
                found << u"%1: %2: %3"_s.arg(window->objectName(), place.key(), place.value());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(u"%1 at %2 dpi:\n"_s.arg(language).arg(dpi) + found.join(u'\n')));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
