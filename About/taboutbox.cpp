#include "About/taboutbox.h"

#include "About/bevel_panel.h"
#include "About/help_text.h"
#include "About/link_label.h"
#include "About/web_links.h"
#include "platform/fonts.h"
#include "platform/modal_window.h"
#include "platform/png_picture.h"
#include "platform/reading_direction.h"
#include "platform/text_scale.h"
#include "platform/trace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

MadeAtFirstUse<TAboutBox> AboutBox;

namespace {
const QColor clBlue(0, 0, 255);
const QColor clSkyBlue(166, 202, 240);

// A label sized to its caption from its designed corner. The layout's own captions keep the
// design's auto-size, the text's advance (its blanks included) by the font's full height; only a
// translation takes the room its letters' ink needs, which can move the caption by a pixel.
void sizeToCaption(QLabel* label, const QString& designText) {
    if (label->text() != designText) {
        fitLabelToText(label);
        return;
    }
    const QFontMetrics metrics(label->font());
    const QRect designed = label->geometry();
    const int width = metrics.horizontalAdvance(label->text());
    // From the right corner under a right-to-left language, where the place of no width stands.
    const int left =
        label->layoutDirection() == Qt::RightToLeft ? designed.right() + 1 - width : designed.x();
    label->setGeometry(left, designed.y(), width, metrics.height());
}

} // namespace

// The window's texts are translated in the context "AboutWindow", which tells translators where
// they stand better than the class's name.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QCoreApplication::translate("AboutWindow", "About"));
    // A fixed dialog frame: a close box, no minimise or maximise button, no resizing.
    setWindowFlags(modalWindowFlags);
    m_scale = TextScale::of(*this);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), scaled(11)));
    setFixedSize(m_scale(designClientSize));
    createControls();
}

int TAboutBox::scaled(int pixels) const {
    return m_scale(pixels);
}

void TAboutBox::createControls() {
    const auto place = [this](QWidget* control, const QString& name, int left, int top, int width,
                              int height) {
        control->setObjectName(name);
        control->setGeometry(
            placeInReadingDirection(QRect(scaled(left), scaled(top), scaled(width), scaled(height)),
                                    control->parentWidget()->width()));
    };

    Panel1 = new BevelPanel(this);
    place(Panel1, QStringLiteral("Panel1"), 8, 8, 481, 385);

    ProgramIcon = new QLabel(Panel1);
    place(ProgramIcon, QStringLiteral("ProgramIcon"), 8, 2, 114, 113);
    ProgramIcon->setPixmap(pngPicture(QStringLiteral(":/pictures/about.png")));
    ProgramIcon->setScaledContents(true); // stretched to the control, proportions not kept

    const QFont headingFont = layoutFont(QStringLiteral("MS Sans Serif"), scaled(15), true);
    // Each heading with its text as the layout writes it (the same when it is not translated).
    const auto makeHeading = [&](const QString& name, const QString& text, const QString& designText,
                                 int top) {
        auto* label = new QLabel(text, Panel1);
        label->setTextFormat(Qt::PlainText);
        label->setFont(headingFont);
        place(label, name, 128, top, 0, 0);
        sizeToCaption(label, designText);
        return label;
    };
    const QString product = QStringLiteral("Lecternlamp");
    ProductName = makeHeading(QStringLiteral("ProductName"), product, product, 16);
    const QString version = QStringLiteral("2.3");
    static constexpr const char* versionText = QT_TRANSLATE_NOOP("AboutWindow", "Version %1");
    Version = makeHeading(QStringLiteral("Version"),
                          QCoreApplication::translate("AboutWindow", versionText).arg(version),
                          QLatin1String(versionText).arg(version), 40);
    Copyright = makeHeading(QStringLiteral("Copyright"), copyrightNotice(), copyrightNotice(), 64);

    //: The link to the author's web site; keep a blank at each end, they pad the underline.
    static constexpr const char* linkText = QT_TRANSLATE_NOOP("AboutWindow", " Visit Me Online ");
    JvLabel1 = new LinkLabel(QCoreApplication::translate("AboutWindow", linkText), Panel1);
    JvLabel1->setFont(layoutFont(QStringLiteral("MS Sans Serif"), scaled(12), true, true));
    QPalette linkPalette = JvLabel1->palette();
    linkPalette.setColor(QPalette::WindowText, clBlue);
    JvLabel1->setPalette(linkPalette);
    place(JvLabel1, QStringLiteral("JvLabel1"), 128, 88, 0, 0);
    sizeToCaption(JvLabel1, QLatin1String(linkText));
    connect(JvLabel1, &LinkLabel::clicked, this, &TAboutBox::JvLabel1Click);

    Memo1 = new QPlainTextEdit(Panel1);
    place(Memo1, QStringLiteral("Memo1"), 8, 117, 465, 257);
    Memo1->setFont(layoutFont(QStringLiteral("Arial"), scaled(13)));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, clSkyBlue);
    memoPalette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    Memo1->setPalette(memoPalette);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    Memo1->setPlainText(helpTextLines().join(u'\n'));
    Memo1->setReadOnly(true);
    // Read-only, yet the caret moves and text can be selected and copied from the keyboard too.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    OKButton = new QPushButton(QCoreApplication::translate("AboutWindow", "Close"), this);
    place(OKButton, QStringLiteral("OKButton"), 7, 396, 482, 21);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(Memo1, OKButton);
    Memo1->setFocus(); // the first control in tab order has the focus when the window first shows
}

void TAboutBox::JvLabel1Click() {
    openWebAddress(makerWebAddress());
}

void TAboutBox::showEvent(QShowEvent* event) {
    // Centred on the screen that holds the main window, not over the main window.
    placeModalWindow(this, event);
    QDialog::showEvent(event);
    if (!event->spontaneous())
        traceEvent(QStringLiteral("about shown"));
}

void TAboutBox::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        traceEvent(QStringLiteral("about hidden"));
}

void TAboutBox::closeEvent(QCloseEvent* event) {
    // The close box does what Close does.
    if (isVisible())
        accept();
    event->accept();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Close is the default button but no cancel button: Escape leaves the window open, as only
    // Close and the close box shut it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
