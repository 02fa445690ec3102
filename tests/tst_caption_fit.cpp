// Every caption of every language fits its control: the main window, the about window and the
// report window keep their fixed places in every language, so a translated caption must be drawn
// whole where the English one is, neither clipped nor running past its control. Measured with the
// font metrics of the controls' own fonts (and the fall-back fonts the text shapes with), as the
// style lays the captions out; run at the screen's dots per inch that CTest gives (96 and 144).
// The English captions are the design: drawn in the look-alike of Tahoma, a few overhang their
// controls by a pixel of a letter's edge, and a translation may take as much room as they do.

#include "app/translations.h"
#include "platform/bit_btn.h"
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
    const QRect ink = metrics.tightBoundingRect(text);
    const int advance = metrics.horizontalAdvance(text);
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

// What does not fit of control's caption; empty when it fits or the control shows no caption.
Misfit captionMisfit(const QWidget* control) {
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
        return label->wordWrap() ? wrappedMisfit(control, label->text(), label->contentsRect())
                                 : oneLineMisfit(control, label->text(), label->contentsRect(),
                                                 label->alignment(), label->rect());
    }
    return {};
}

// The captions of window that do not fit, by the control's name, and the controls that stand out
// of their panels or on another captioned control (described).
struct WindowFit {
    QHash<QString, Misfit> captions;
    QHash<QString, QString> places; // "A runs into B": the places of A and B
};

QString describe(const QWidget* control) {
    const QRect place = control->geometry();
    return u"%1 (%2,%3 %4×%5)"_s.arg(control->objectName())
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
            fit.captions.insert(control->objectName(), misfit);
        const QWidget* parent = control->parentWidget();
        if (!parent->rect().contains(control->geometry()))
            fit.places.insert(control->objectName() + u" stands out of "_s + parent->objectName(),
                              describe(control) + u" in "_s + describe(parent));
    }
    for (const QWidget* control : std::as_const(captioned)) {
        for (const QWidget* other :
             control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != control && other->isVisibleTo(window) && control->isVisibleTo(window) &&
                control->geometry().intersects(other->geometry()) &&
                !other->geometry().contains(control->geometry()))
                fit.places.insert(control->objectName() + u" runs into "_s + other->objectName(),
                                  describe(control) + u", "_s + describe(other));
        }
    }
    return fit;
}

// The program's windows of fixed places, by name: the main window, the about and report windows.
QList<QWidget*> fixedWindows(ProgramFixture& fixture) {
    return {&fixture.form(), AboutBox, Form2};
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
    for (QWidget* window : fixedWindows(fixture)) {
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
    for (QWidget* window : fixedWindows(fixture)) {
        const WindowFit fit = measure(window);
        for (auto misfit = fit.captions.cbegin(); misfit != fit.captions.cend(); ++misfit) {
            const Misfit english = m_english.value(window->objectName() + u'/' + misfit.key());
            const Misfit& translated = misfit.value();
            if (english.fits() || english.what != translated.what || english.needed < translated.needed)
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
