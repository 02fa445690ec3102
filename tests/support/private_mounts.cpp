#include "support/private_mounts.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {
bool g_entered = false;
}

bool PrivateMounts::enter() {
    // Private all the way down, so that no mount made here propagates back to the system's.
    g_entered = unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return g_entered;
}

bool PrivateMounts::available() {
    return g_entered;
}

QString TmpfsMounts::mount(const QString& mountPoint, const QByteArray& options) {
    QDir().mkpath(mountPoint);
    const QByteArray where = QFile::encodeName(mountPoint);
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0) {
        qWarning("cannot mount a tmpfs on %s: %s", where.constData(), std::strerror(errno));
        return QString();
    }
    m_mountPoints.append(mountPoint);
    return mountPoint;
}

void TmpfsMounts::unmountAll() {
    // Detached, so that a file a failed test left open does not keep the disk mounted.
    for (const QString& mountPoint : std::as_const(m_mountPoints))
        umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    m_mountPoints.clear();
}

bool fillDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (file.write(block) == block.size()) {
    }
    return true;
}
