// The code-page conversion of the saved and printed report, with any text.
// Input: one byte choosing what runs and the code page, then the text.
//   mode 0, 1: encode the rest, read as UTF-16 (lone surrogates included), then decode it again
//   mode 2:    decode the rest, read as bytes of the code page
//   mode 3:    the code page of the rest, read as a locale name in UTF-8
#include "fuzz_input.h"
#include "platform/ansi_codec.h"

#include <QSet>

#include <array>

namespace {
constexpr std::array codePages{1252, 1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258, 874, 932, 936, 949, 950,
                               // no such code page: iconv cannot convert at all
                               4711};

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

qsizetype loneSurrogates(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            ++count;
    }
    return count;
}

// Code pages whose decoder joins a letter and a following combining mark into one character.
bool composes(int codePage) {
    return codePage == 1255 || codePage == 1258;
}

bool isSingleByte(int codePage) {
    return codePage != 932 && codePage != 936 && codePage != 949 && codePage != 950;
}

void encode(const AnsiCodec& codec, const QString& text) {
    const QByteArray bytes = codec.encode(text);
    // What the code page cannot hold becomes "?", never nothing: every lone surrogate gives one.
    FUZZ_EXPECT(bytes.count('?') >= text.count(u'?') + loneSurrogates(text));
    if (isAscii(text) && codec.codePage() != 4711)
        FUZZ_EXPECT(bytes == text.toLatin1());
    // The printer draws the decoded bytes: valid text that saves as the same bytes.
    const QString printed = codec.decode(bytes);
    FUZZ_EXPECT(printed.isValidUtf16());
    if (!composes(codec.codePage()))
        FUZZ_EXPECT(codec.encode(printed) == bytes);
}

void decode(const AnsiCodec& codec, const QByteArray& bytes) {
    const QString text = codec.decode(bytes);
    FUZZ_EXPECT(text.isValidUtf16());
    // One character per byte, "?" for a byte the code page leaves undefined.
    if (isSingleByte(codec.codePage()) && !composes(codec.codePage()))
        FUZZ_EXPECT(text.size() == bytes.size());
}

void codePageOf(const QString& localeName) {
    static const QSet<int> known(codePages.begin(), codePages.end() - 1);
    FUZZ_EXPECT(known.contains(AnsiCodec::codePageForLocale(localeName)));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t choice = input.byte();
    const AnsiCodec codec(codePages[(choice & 0x3f) % codePages.size()]);
    switch (choice >> 6) {
    case 0:
    case 1:
        encode(codec, input.utf16Rest());
        break;
    case 2: {
        QByteArray bytes;
        while (!input.atEnd())
            bytes.append(char(input.byte()));
        decode(codec, bytes);
        break;
    }
    default:
        codePageOf(input.utf8Rest());
        break;
    }
    return 0;
}
