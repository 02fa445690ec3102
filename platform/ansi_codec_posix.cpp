#include "platform/ansi_codec.h"

#include <cerrno>
#include <iconv.h>
#include <locale.h>

// The code page conversions on glibc's iconv.
namespace {
// iconv's transliteration reads its tables from the calling thread's LC_CTYPE; under the C locale
// it knows no look-alikes at all. The conversions therefore run under a UTF-8 locale of their own,
// whatever locale the process has set.
locale_t transliterationLocale() {
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            if (locale_t l = newlocale(LC_CTYPE_MASK, name, locale_t(nullptr)))
                return l;
        }
        return locale_t(nullptr);
    }();
    return locale;
}

class UseTransliterationLocale {
public:
    UseTransliterationLocale() {
        if (locale_t l = transliterationLocale())
            m_previous = uselocale(l);
    }
    ~UseTransliterationLocale() {
        if (m_previous)
            uselocale(m_previous);
    }
    UseTransliterationLocale(const UseTransliterationLocale&) = delete;
    UseTransliterationLocale& operator=(const UseTransliterationLocale&) = delete;

private:
    locale_t m_previous = nullptr;
};

class Iconv {
public:
    Iconv(const QByteArray& to, const QByteArray& from)
        : m_cd(iconv_open(to.constData(), from.constData())) {}
    ~Iconv() {
        if (isValid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool isValid() const { return m_cd != iconv_t(-1); }

    // Converts all of input; each sequence iconv refuses (a character it cannot map, or a byte
    // that is no character of the source) becomes one "?", skipping sequenceLength(...) bytes.
    template <class SequenceLength>
    QByteArray convert(const QByteArray& input, SequenceLength sequenceLength) {
        QByteArray output;
        if (!isValid()) {
            for (qsizetype i = 0; i < input.size(); i += qMax<qsizetype>(1, sequenceLength(uchar(input[i]))))
                output.append('?');
            return output;
        }
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = size_t(input.size());
        char buffer[4096];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(m_cd, &in, &inLeft, &out, &outLeft);
            output.append(buffer, out - buffer);
            if (result != size_t(-1) || errno == E2BIG)
                continue;
            const size_t skip =
                qMin(inLeft, qMax<size_t>(1, sequenceLength(static_cast<unsigned char>(*in))));
            output.append('?');
            in += skip;
            inLeft -= skip;
        }
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, &out, &outLeft);
        output.append(buffer, out - buffer);
        return output;
    }

private:
    iconv_t m_cd;
};

size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

QByteArray iconvName(int codePage) {
    return "CP" + QByteArray::number(codePage);
}

} // namespace

AnsiCodec AnsiCodec::system() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return AnsiCodec(codePageForLocale(value));
    }
    return AnsiCodec(1252);
}

QByteArray AnsiCodec::encode(QStringView text) const {
    const UseTransliterationLocale transliterating;
    Iconv iconv(iconvName(m_codePage) + "//TRANSLIT", "UTF-8");
    QByteArray output;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        while (i < text.size()) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                i += 2;
            else if (text[i].isSurrogate())
                break;
            else
                ++i;
        }
        if (i > start) {
            // Composed form first, so that "e" with a combining acute finds the code page's "é".
            const QString run =
                text.mid(start, i - start).toString().normalized(QString::NormalizationForm_C);
            output += iconv.convert(run.toUtf8(), utf8SequenceLength);
        }
        if (i < text.size()) {
            output += '?'; // a lone surrogate
            ++i;
        }
    }
    return output;
}

QString AnsiCodec::decode(const QByteArray& bytes) const {
    Iconv iconv("UTF-8", iconvName(m_codePage));
    return QString::fromUtf8(iconv.convert(bytes, [](unsigned char) -> size_t { return 1; }));
}
