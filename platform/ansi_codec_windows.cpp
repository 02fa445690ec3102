#include "platform/ansi_codec.h"

#include <windows.h>

// The code page conversions through Windows' own: a character the code page lacks becomes the
// look-alike of Windows' best-fit tables where it has one, and "?" otherwise.
namespace {
// Each character outside the Basic Multilingual Plane, and each lone surrogate, becomes one "?":
// no ANSI code page has them, and Windows would write one "?" per half of a pair.
QString withinBasicPlane(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result.append(u'?');
            ++i;
        } else if (text[i].isSurrogate()) {
            result.append(u'?');
        } else {
            result.append(text[i]);
        }
    }
    return result;
}
} // namespace

AnsiCodec AnsiCodec::system() {
    return AnsiCodec(int(GetACP()));
}

QByteArray AnsiCodec::encode(QStringView text) const {
    // Composed form first, so that "e" with a combining acute finds the code page's "é".
    const QString wide = withinBasicPlane(text).normalized(QString::NormalizationForm_C);
    if (wide.isEmpty())
        return {};
    const auto* source = reinterpret_cast<const wchar_t*>(wide.utf16());
    const int length = int(wide.size());
    const int size = WideCharToMultiByte(UINT(m_codePage), 0, source, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return QByteArray(length, '?');
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(UINT(m_codePage), 0, source, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

QString AnsiCodec::decode(const QByteArray& bytes) const {
    if (bytes.isEmpty())
        return {};
    const int length = int(bytes.size());
    const int size = MultiByteToWideChar(UINT(m_codePage), 0, bytes.constData(), length, nullptr, 0);
    if (size <= 0)
        return QString(length, u'?');
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(UINT(m_codePage), 0, bytes.constData(), length,
                        reinterpret_cast<wchar_t*>(text.data()), size);
    // What the code page leaves undefined comes back as the replacement character, or, in
    // Windows' tables of the single-byte code pages, as the control character of the same number.
    for (QChar& c : text)
        if (c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            c = u'?';
    return text;
}
