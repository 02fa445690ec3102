/*
 * Shows where a running server's pages are found, as addresses and QR codes, or the reason why
 * nothing is shared. showSharing() sets the server and starts or stops a timer that runs
 * followNetworks(), which refills the list of networks when it has changed. That and a pick in the
 * list both end in showAddresses(), which works out the labels and what is visible from m_service
 * and the chosen network. The server is borrowed: this code reads from it but neither starts nor
 * stops it.
 */
#include "lectern_page/lectern_page_window.h"

#include "lectern_page/lectern_service.h"
#include "platform/feature_window.h"
#include "platform/window_placement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A network joined or left shows in the list within about three seconds.
constexpr int networkWatchMs = 3000;

QLabel* addressLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* codeLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* hint(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // The hint wraps within its column, as wide as the code and address above it: a wrapped
    // label's own wish is wider in Chinese and Japanese, and would widen the window past a
    // small laptop's screen.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// `path` must bring its own leading slash, as none is put after the port. It is filled in last, so
// a percent sign in it is not taken for a place marker.
QString url(const QString& host, quint16 port, const QString& path) {
    return QStringLiteral("http://%1:%2%3").arg(host).arg(port).arg(path);
}

} // namespace

// Most widgets are made without a parent here; the layouts below give them theirs, and so their
// owner.
LecternPageWindow::LecternPageWindow(QWidget* owner)
    : QDialog(owner)
    , m_status(new QLabel)
    , m_sharing(new QWidget)
    , m_networks(new QComboBox)
    , m_viewCode(codeLabel(QStringLiteral("viewCode")))
    , m_viewAddress(addressLabel(QStringLiteral("viewAddress")))
    , m_controlCode(codeLabel(QStringLiteral("controlCode")))
    , m_controlAddress(addressLabel(QStringLiteral("controlAddress")))
    , m_overlayAddress(addressLabel(QStringLiteral("overlayAddress")))
    , m_devices(new QLabel)
    , m_stop(new QPushButton(tr("Stop sharing")))
    , m_networkWatch(new QTimer(this)) {
    setObjectName(QStringLiteral("LecternPageWindow"));
    setWindowTitle(tr("Lecternlamp lectern page"));
    setUpFeatureWindow(this);

    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    // A label that wraps has no firm width of its own; this one keeps the status text from folding
    // into a narrow column. With characters 7 pixels wide on average it is at least 420 pixels.
    m_status->setMinimumWidth(m_status->fontMetrics().averageCharWidth() * 60);
    m_networks->setObjectName(QStringLiteral("networks"));
    m_networks->setAccessibleName(tr("Network"));
    m_devices->setObjectName(QStringLiteral("devices"));
    m_stop->setObjectName(QStringLiteral("stopSharing"));
    // A push button in a dialog is otherwise pressed by Enter, which would end the sharing by
    // accident.
    m_stop->setAutoDefault(false);

    auto* networkRow = new QHBoxLayout;
    auto* networkLabel = new QLabel(tr("&Network:"));
    networkLabel->setBuddy(m_networks);
    networkRow->addWidget(networkLabel);
    networkRow->addWidget(m_networks, 1);

    auto* pages = new QGridLayout;
    pages->addWidget(heading(tr("Speaker's view")), 0, 0);
    pages->addWidget(m_viewCode, 1, 0);
    pages->addWidget(m_viewAddress, 2, 0);
    pages->addWidget(hint(tr("Open it on the phone or tablet at the lectern; a tap makes it full-screen.")),
                     3, 0);
    pages->addWidget(heading(tr("Control")), 0, 1);
    pages->addWidget(m_controlCode, 1, 1);
    pages->addWidget(m_controlAddress, 2, 1);
    pages->addWidget(hint(tr("Runs the timer: give it only to the one who times the meeting.")), 3, 1);

    auto* overlay = new QHBoxLayout;
    overlay->addWidget(new QLabel(tr("Overlay for a streaming tool on this computer:")));
    overlay->addWidget(m_overlayAddress, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_devices, 1);
    bottom->addWidget(m_stop);

    // What is shown only while the timer is shared.
    auto* sharingLayout = new QVBoxLayout(m_sharing);
    // m_sharing is there only to be shown and hidden as one; without margins its contents line up
    // with the status above and the button below.
    sharingLayout->setContentsMargins(0, 0, 0, 0);
    sharingLayout->addLayout(networkRow);
    sharingLayout->addLayout(pages);
    sharingLayout->addLayout(overlay);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_sharing);
    layout->addLayout(bottom);
    // The window takes the size its contents ask for, so it shrinks when showAddresses() hides
    // m_sharing, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_networkWatch->setInterval(networkWatchMs);
    connect(m_networkWatch, &QTimer::timeout, this, &LecternPageWindow::followNetworks);
    connect(m_networks, &QComboBox::currentIndexChanged, this, &LecternPageWindow::showAddresses);
    m_stop->setToolTip(tr("Ends the sharing and closes the window (Esc)"));
    connect(m_stop, &QPushButton::clicked, this, &QDialog::reject);
    showDeviceCount(0);
}

void LecternPageWindow::showSharing(LecternService* service, const QString& error) {
    // Set before the list is cleared, since clearing can run showAddresses() through
    // currentIndexChanged. The empty list then makes followNetworks() fill it afresh, starting
    // from the first network and not from the last sharing's pick.
    m_service = service;
    m_networks->clear();
    if (m_service && m_service->isListening()) {
        m_networkWatch->start();
        followNetworks();
    } else {
        m_networkWatch->stop();
        m_status->setText(error);
        showAddresses();
    }
}

void LecternPageWindow::showDeviceCount(int count) {
    if (count == 0)
        m_devices->setText(tr("No device connected"));
    else
        m_devices->setText(tr("%n device(s) connected", nullptr, count));
}

QString LecternPageWindow::viewAddress() const {
    return m_viewAddress->text();
}

QString LecternPageWindow::controlAddress() const {
    return m_controlAddress->text();
}

QString LecternPageWindow::overlayAddress() const {
    return m_overlayAddress->text();
}

QString LecternPageWindow::statusText() const {
    return m_status->text();
}

void LecternPageWindow::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimised window is restored: the
    // window then stays where the user put it.
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
}

void LecternPageWindow::followNetworks() {
    // Ends a tick that comes after the server has stopped, as the watch itself is stopped only by
    // showSharing().
    if (!m_service || !m_service->isListening())
        return;
    const QStringList addresses = m_service->networkAddresses();
    QStringList shown;
    for (int i = 0; i < m_networks->count(); ++i)
        shown << m_networks->itemText(i);
    // The count is tested too because on a computer with no network both lists start empty and so
    // are equal; the loopback address and the status text would then never be put in.
    if (addresses != shown || m_networks->count() == 0) {
        const QString chosen = m_networks->currentText();
        // Clearing and filling would each report a new index and redraw the codes for a passing
        // state; showAddresses() runs once at the end instead.
        const QSignalBlocker blocker(m_networks);
        m_networks->clear();
        m_networks->addItems(addresses.isEmpty() ? QStringList{QStringLiteral("127.0.0.1")} : addresses);
        // Keeps the user's pick by its text, not its place: if the second of two networks was
        // chosen and a new one comes in front, the index goes from 1 to 2. If the pick is gone,
        // indexOf() gives -1 and the first network is taken.
        m_networks->setCurrentIndex(std::max(0, static_cast<int>(addresses.indexOf(chosen))));
        m_networks->setEnabled(addresses.size() > 1);
        m_status->setText(
            addresses.isEmpty()
                ? tr("This computer is on no network, so no phone can reach the pages: join the "
                     "room's network (or a phone's hotspot). Until then the pages open only on "
                     "this computer.")
                : tr("The timer is shared on this computer's network, on port %1. Devices on the "
                     "same network open the pages below.")
                      .arg(m_service->port()));
        showAddresses();
    }
}

void LecternPageWindow::showAddresses() {
    const bool sharing = m_service && m_service->isListening();
    const QString host = m_networks->currentText();
    showCode(m_viewCode, m_viewAddress,
             sharing ? url(host, m_service->port(), m_service->viewPath()) : QString());
    showCode(m_controlCode, m_controlAddress,
             sharing ? url(host, m_service->port(), m_service->controlPath()) : QString());
    // Loopback whatever network is chosen, as the overlay is opened on this same computer.
    m_overlayAddress->setText(
        sharing ? url(QStringLiteral("127.0.0.1"), m_service->port(), m_service->overlayPath()) : QString());
    m_sharing->setVisible(sharing);
    m_devices->setVisible(sharing);
    m_stop->setText(sharing ? tr("Stop sharing") : tr("Close"));
}

// Without a code the address stays, to be typed by hand. The null check also keeps the division by
// the code's width below from meeting a zero.
void LecternPageWindow::showCode(QLabel* codeLabel, QLabel* addressLabel, const QString& address) {
    addressLabel->setText(address);
    const QImage code = address.isEmpty() || !m_service ? QImage() : m_service->qrCode(address);
    if (code.isNull()) {
        codeLabel->clear();
        codeLabel->setAccessibleName(QString());
        return;
    }
    // Whole pixels per module, about twelve lines of text across, so that a phone reads it from a
    // step away.
    const int scale = std::max(2, fontMetrics().height() * 12 / code.width());
    // With text 16 pixels high and a code 33 modules wide the scale is 192 / 33 = 5, so the
    // picture is 165 pixels across. The fast transformation repeats pixels, which keeps the
    // modules' edges sharp where smoothing would turn them grey.
    codeLabel->setPixmap(
        QPixmap::fromImage(code.scaled(code.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    codeLabel->setAccessibleName(tr("QR code of %1").arg(address));
}
