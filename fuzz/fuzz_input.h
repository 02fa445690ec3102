#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads one fuzz input from the front: fixed-size little-endian numbers first, then the rest as
// text. Past the end every number reads as 0, so any input, the empty one included, is valid.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    bool atEnd() const { return m_at >= m_size; }

    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    std::uint16_t u16() {
        const std::uint16_t low = byte();
        return std::uint16_t(low | byte() << 8);
    }

    std::int32_t i32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(byte()) << (8 * i);
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

    // A number in [low, high], any byte pattern mapping to one.
    int inRange(int low, int high) {
        const auto span = std::uint64_t(std::int64_t(high) - low) + 1;
        return int(std::int64_t(low) + std::int64_t(std::uint32_t(i32()) % span));
    }

    // A window's width or height: tiny (0 to 8 pixels), ordinary (below 4000) or huge (up to the
    // largest a widget can be), each a third of the byte patterns.
    int windowLength() {
        const std::uint16_t pattern = u16();
        switch (pattern % 3) {
        case 0:
            return (pattern >> 2) % 9;
        case 1:
            return (pattern >> 2) % 4000;
        default:
            return QWIDGETSIZE_MAX - (pattern >> 2) * 256;
        }
    }

    // The next count UTF-16 code units (two bytes each, low byte first): any sequence, lone
    // surrogates included.
    QString utf16(std::size_t count) {
        QString text;
        for (std::size_t i = 0; i < count && m_size - m_at >= 2; ++i)
            text.append(QChar(u16()));
        return text;
    }

    // The rest of the input as UTF-16 code units; an odd last byte is dropped.
    QString utf16Rest() { return utf16(m_size); }

    // The rest of the input as UTF-8; what is not UTF-8 becomes U+FFFD.
    QString utf8Rest() {
        const auto* rest = reinterpret_cast<const char*>(m_data + m_at);
        const auto count = qsizetype(m_size - m_at);
        m_at = m_size;
        return QString::fromUtf8(rest, count);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Stops the run with a message when an expectation fails: libFuzzer keeps the input as a crash.
#define FUZZ_EXPECT(condition)                                                                               \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            fuzzFailed(#condition, __FILE__, __LINE__);                                                      \
    } while (false)

[[noreturn]] void fuzzFailed(const char* condition, const char* file, int line);
