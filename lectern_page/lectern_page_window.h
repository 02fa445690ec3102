#pragma once

#include <QDialog>

class LecternService;
class QComboBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QTimer;

// The lectern page's window: while it is open the timer is shared on the room's network. It shows
// where devices find the pages (for the view page and for the control page an address and its QR
// code, on the network address chosen; the overlay's address on this computer), how many devices
// are connected, and what keeps phones from the pages (no network, no free port). "Stop sharing",
// Escape or the close box end the sharing: the window's switch stops the server when it finishes.
// It belongs to the main window and stays above it, without blocking it.
class LecternPageWindow : public QDialog {
    Q_OBJECT
public:
    explicit LecternPageWindow(QWidget* owner);

    // Shows the server's addresses and codes; null: shows `error` instead.
    void showSharing(LecternService* service, const QString& error = QString());
    void showDeviceCount(int count);

    // The addresses shown now (empty where nothing is shared).
    QString viewAddress() const;
    QString controlAddress() const;
    QString overlayAddress() const;
    QString statusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followNetworks();
    void showAddresses();
    void showCode(QLabel* codeLabel, QLabel* addressLabel, const QString& address);

    LecternService* m_service = nullptr;
    QLabel* m_status;
    QWidget* m_sharing;
    QComboBox* m_networks;
    QLabel* m_viewCode;
    QLabel* m_viewAddress;
    QLabel* m_controlCode;
    QLabel* m_controlAddress;
    QLabel* m_overlayAddress;
    QLabel* m_devices;
    QPushButton* m_stop;
    // Networks come and go while the window is open (a laptop joins the room's Wi-Fi).
    QTimer* m_networkWatch;
};
